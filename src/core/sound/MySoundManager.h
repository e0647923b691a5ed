#pragma once

#include "core/RunningState.h"
#include "core/sound/MySound.h"

#include <list>

namespace tobuna {

/// Plays effects and one track of music by name, each with one voice. A name that is not registered does
/// nothing. While the app is suspended only registration and the two interruptions work.
class MySoundManager {
public:
    /// How many effects may keep their decoded data.
    static constexpr std::size_t cacheSEMax = 5;

    MySoundManager(Audio& audio, Stage& stage, const RunningState& state);
    MySoundManager(const MySoundManager&) = delete;
    MySoundManager& operator=(const MySoundManager&) = delete;

    /// An empty or a repeated name is ignored. A new sound is not muted.
    void addSE(const SoundEntry& entry) { add(mySoundSEArr_, entry); }
    void addBGM(const SoundEntry& entry) { add(mySoundBGMArr_, entry); }

    /// Does nothing when this is the current music already, whether it still sounds or not.
    void playBGM(const QString& name);
    void stopBGM();
    /// The music stays the current one until the fade has ended.
    void stopFadeBGM(Millis msec);

    /// Restarts the effect if it sounds. One effect too many cuts off the one started longest ago.
    void playSE(const QString& name);
    void stopSE(const QString& name);
    void stopSEAll();

    /// Releases every sound that is not playing; an interrupted one loses its place.
    void no_play_del_all();

    void chudanBGM() { interrupt(mySoundBGMArr_); }
    void chudanSEAll() { interrupt(mySoundSEArr_); }
    void rePlayBGM();
    void rePlaySEAll();

    void volOffBGM() { setMuted(mySoundBGMArr_, true); }
    void volOnBGM() { setMuted(mySoundBGMArr_, false); }
    void volOffSE() { setMuted(mySoundSEArr_, true); }
    void volOnSE() { setMuted(mySoundSEArr_, false); }

private:
    using Registry = std::list<MySound>;

    void add(Registry& registry, const SoundEntry& entry);
    /// Null also while the app is suspended.
    MySound* available(Registry& registry, const QString& name) const;
    void stop(MySound& sound);
    void interrupt(Registry& registry);
    void setMuted(Registry& registry, bool muted) const;
    void sound_loop();

    Audio& audio_;
    const Clock& clock_;
    const RunningState& state_;
    Registry mySoundSEArr_;
    Registry mySoundBGMArr_;
    QString nowBGM_;
    std::vector<MySound*> cacheSEArray_;
    Subscription frameHook_;
};

} // namespace tobuna
