#pragma once

#include "core/sound/SoundTable.h"
#include "platform/Audio.h"

#include <optional>

namespace tobuna {

/// One registered sound: its passes, its mute, its fade-out, and where an interruption left it. It is decoded
/// when it starts and released when it is stopped. A sound that the platform refuses is simply not playing.
class MySound {
public:
    MySound(Audio& audio, const Clock& clock, const SoundEntry& entry);
    MySound(const MySound&) = delete;
    MySound& operator=(const MySound&) = delete;

    const QString& namae() const { return namae_; }
    bool isPlaying() const { return playback_ != nullptr; }
    bool isInterrupted() const { return chudan_position_.has_value(); }
    Millis lastPlayTime() const { return lastPlayTime_; }

    /// Starts from the start offset, also when the sound is playing.
    void _play();
    void _stop();
    void _stop_fade(Millis msec);
    /// Releases a playing sound and keeps its place, and its fade, for _rePlay().
    void _chudan();
    void _rePlay();
    /// A muted sound goes on playing, at volume 0.
    void setMuted(bool muted);

    /// The frame step of a fade-out; true when it has reached its end and the sound is to be stopped.
    bool sound_loop();

private:
    struct Fade {
        double fadeVol = 0;
        Millis fadeLen = 0;
        Millis fadeCnt = 0;
    };

    void startPass(Millis position);
    void onPlaybackComplete();
    double volume() const;

    Audio& audio_;
    const Clock& clock_;
    QString namae_;
    QString symbol_;
    double defVol_;
    Millis startTime_;
    int loops_;

    std::unique_ptr<DecodedSound> decoded_;
    std::unique_ptr<Playback> playback_;
    bool offFlg_ = false;
    int loop_cnt_ = 0;
    Millis lastPlayTime_ = 0;
    std::optional<Millis> chudan_position_;
    std::optional<Fade> fade_;
    /// The slot of the play position in which the fade took its last step.
    Millis nowPos_ = 0;
};

} // namespace tobuna
