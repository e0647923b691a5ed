/*
 * Looks up music and effects by name in two registries and passes the requests on to them. One
 * music track at a time is current, named by nowBGM_, while started effects are listed in a cache
 * of limited size. Most requests do nothing while the app is suspended, because available() then
 * finds no sound; interrupt() works regardless of that. The frame hook drives the fade of the
 * current track.
 */
#include "core/sound/MySoundManager.h"

#include <algorithm>

namespace tobuna {
namespace {

// The pointer stays valid when sounds are added later, since list elements do not move; the effect
// cache relies on this.
MySound* soundNamed(std::list<MySound>& registry, const QString& name) {
    const auto found = std::ranges::find(registry, name, &MySound::namae);
    return found == registry.end() ? nullptr : &*found;
}

} // namespace

MySoundManager::MySoundManager(Audio& audio, Stage& stage, const RunningState& state)
    : audio_(audio), clock_(stage.clock()), state_(state),
      frameHook_(stage.onFrame.connect([this] { sound_loop(); })) {}

// An unknown name leaves the current track playing, and asking for the current track does not
// restart it, even during its fade.
void MySoundManager::playBGM(const QString& name) {
    if (MySound* track = available(mySoundBGMArr_, name); track && name != nowBGM_) {
        stopBGM();
        nowBGM_ = name;
        track->_play();
    }
}

void MySoundManager::stopBGM() {
    if (MySound* track = available(mySoundBGMArr_, nowBGM_)) {
        track->_stop();
        nowBGM_.clear();
    }
}

// The track stays current while it fades; sound_loop() clears the name at the end.
void MySoundManager::stopFadeBGM(Millis msec) {
    if (MySound* track = available(mySoundBGMArr_, nowBGM_)) {
        track->_stop_fade(msec);
    }
}

void MySoundManager::playSE(const QString& name) {
    MySound* effect = available(mySoundSEArr_, name);
    if (!effect) {
        return;
    }
    effect->_play();
    // An effect already in the cache is only restarted and takes no second place.
    if (std::ranges::count(cacheSEArray_, effect) > 0) {
        return;
    }
    if (cacheSEArray_.size() >= cacheSEMax) {
        // Makes room by stopping the effect that was started longest ago. stop() also takes it out
        // of the cache, and the new effect cannot be chosen because it is not in there yet.
        stop(**std::ranges::min_element(cacheSEArray_, {}, &MySound::lastPlayTime));
    }
    cacheSEArray_.push_back(effect);
}

void MySoundManager::stopSE(const QString& name) {
    if (MySound* effect = available(mySoundSEArr_, name)) {
        stop(*effect);
    }
}

void MySoundManager::stopSEAll() {
    if (!state_.chudanFlg) {
        std::ranges::for_each(mySoundSEArr_, [this](MySound& effect) { stop(effect); });
    }
}

// Releases the decoded data of sounds that have run out. An interrupted sound also counts as not
// playing and loses its place here, so resume first.
void MySoundManager::no_play_del_all() {
    if (state_.chudanFlg) {
        return;
    }
    for (Registry* registry : {&mySoundBGMArr_, &mySoundSEArr_}) {
        for (MySound& sound : *registry) {
            if (!sound.isPlaying()) {
                stop(sound);
            }
        }
    }
}

void MySoundManager::rePlayBGM() {
    if (MySound* track = available(mySoundBGMArr_, nowBGM_)) {
        track->_rePlay();
    }
}

void MySoundManager::rePlaySEAll() {
    if (!state_.chudanFlg) {
        std::ranges::for_each(mySoundSEArr_, &MySound::_rePlay);
    }
}

void MySoundManager::add(Registry& registry, const SoundEntry& entry) {
    // The first entry of a name wins. Refusing empty names lets an empty nowBGM_ mean that there
    // is no current track.
    if (const QString name = entry.name; !name.isEmpty() && !soundNamed(registry, name)) {
        registry.emplace_back(audio_, clock_, entry);
    }
}

MySound* MySoundManager::available(Registry& registry, const QString& name) const {
    return state_.chudanFlg ? nullptr : soundNamed(registry, name);
}

// Effects must be stopped through here, or the cache would keep a place for a silent one.
void MySoundManager::stop(MySound& sound) {
    sound._stop();
    std::erase(cacheSEArray_, &sound);
}

void MySoundManager::interrupt(Registry& registry) {
    for (MySound& sound : registry) {
        // A second interruption before the resume must skip these: they are no longer playing, and
        // _stop() would discard the saved position.
        if (sound.isInterrupted()) {
            continue;
        }
        if (sound.isPlaying()) {
            sound._chudan();
        } else {
            sound._stop();
        }
        std::erase(cacheSEArray_, &sound);
    }
}

void MySoundManager::setMuted(Registry& registry, bool muted) const {
    if (!state_.chudanFlg) {
        std::ranges::for_each(registry, [muted](MySound& sound) { sound.setMuted(muted); });
    }
}

void MySoundManager::sound_loop() {
    // stopBGM() rather than a plain _stop(), so that the name is cleared and the same track can be
    // started again.
    if (MySound* track = available(mySoundBGMArr_, nowBGM_); track && track->sound_loop()) {
        stopBGM();
    }
}

} // namespace tobuna
