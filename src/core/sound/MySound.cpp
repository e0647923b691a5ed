/*
 * Plays one sound as a series of passes: startPass() begins one, and its completion callback
 * starts the next until the loop count is reached. A fade is only recorded here and advances when
 * sound_loop() is called, whose true result leaves the stopping to the caller. An interruption
 * keeps the position and the fade while the audio objects are released.
 */
#include "core/sound/MySound.h"

#include <algorithm>
#include <utility>

namespace tobuna {
namespace {

/// A fade takes one step each time the play position enters a new slot of this length.
constexpr Millis FADE_SLOT = 100;

} // namespace

// A loop count of 0 or less still gives one pass.
MySound::MySound(Audio& audio, const Clock& clock, const SoundEntry& entry)
    : audio_(audio), clock_(clock), namae_(entry.name), symbol_(entry.symbol),
      defVol_(std::min(entry.volume, Audio::MAX_GAIN)), startTime_(entry.offset),
      loops_(std::max(entry.loops, 1)) {}

// Later passes start here too, so the loop count and the fade are left as they are.
void MySound::_play() {
    if (!offFlg_) {
        nowPos_ = 0;
    }
    startPass(startTime_);
}

void MySound::_stop() {
    playback_.reset();
    decoded_.reset();
    chudan_position_.reset();
    fade_.reset();
    loop_cnt_ = 0;
}

void MySound::_stop_fade(Millis msec) {
    if (playback_) {
        // The fade starts from the present gain and is counted in slots: 1000 ms makes 10 steps,
        // and less than 100 ms makes 0, which ends at the first step.
        fade_ = Fade{playback_->gain(), msec / FADE_SLOT};
    } else {
        _stop();
    }
}

void MySound::_chudan() {
    if (playback_) {
        // _stop() clears the position and the fade, so both are read before it and put back after
        // it.
        const Millis position = playback_->position();
        const std::optional<Fade> fade = fade_;
        _stop();
        chudan_position_ = position;
        fade_ = fade;
    }
}

void MySound::_rePlay() {
    // Taking the position out makes a second call do nothing.
    if (const auto position = std::exchange(chudan_position_, std::nullopt)) {
        startPass(*position);
    }
}

void MySound::setMuted(bool muted) {
    offFlg_ = muted;
    if (playback_) {
        playback_->setGain(muted ? 0 : defVol_);
    }
}

bool MySound::sound_loop() {
    if (!playback_ || !fade_ || offFlg_) {
        return false;
    }
    // Rounds up, so 1 to 100 ms is slot 1 and 101 to 200 ms is slot 2. Several frames within one
    // slot make only one step.
    const Millis slot = (playback_->position() + FADE_SLOT - 1) / FADE_SLOT;
    if (std::exchange(nowPos_, slot) == slot) {
        return false;
    }
    if (++fade_->fadeCnt >= fade_->fadeLen) {
        return true;
    }
    playback_->setGain(volume());
    return false;
}

void MySound::startPass(Millis position) {
    playback_.reset();
    if (!decoded_) {
        decoded_ = audio_.decode(symbol_);
    }
    if (decoded_) {
        playback_ = decoded_->play(position, volume(), [this] { onPlaybackComplete(); });
    }
    lastPlayTime_ = clock_.wallMillis();
}

void MySound::onPlaybackComplete() {
    if (++loop_cnt_ >= loops_) {
        playback_.reset();
    } else {
        _play();
    }
}

double MySound::volume() const {
    if (offFlg_) {
        return 0;
    }
    if (!fade_) {
        return defVol_;
    }
    // At least 1, to avoid dividing by zero in a fade shorter than a slot. A fade from 0.8 stands
    // at 0.56 after 3 of 10 steps.
    const auto steps = static_cast<double>(std::max<Millis>(fade_->fadeLen, 1));
    return fade_->fadeVol * (1 - static_cast<double>(fade_->fadeCnt) / steps);
}

} // namespace tobuna
