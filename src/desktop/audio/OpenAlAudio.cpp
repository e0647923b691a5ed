/*
 * Plays decoded sounds through OpenAL, with the stage's clock and timers keeping the time. Each
 * play() of a Sound makes a Pass, which holds a voice if there is an output device and a
 * completion timer in either case. Position and completion therefore advance the same way on a
 * machine without sound. The device is opened when a pass first asks for it.
 */
#include "desktop/audio/OpenAlAudio.h"

#include "desktop/audio/OpenAlVoice.h"

#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace tobuna {
namespace {

/// A pass lasts this much longer than its sound, so that the sound card has played the end.
constexpr Millis OUTPUT_LATENCY = 80;
/// The sounds are made to leave room for each other, and the limiter would be a third of the mixer's work.
constexpr std::array<ALCint, 3> CONTEXT_ATTRIBUTES{ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE, 0};

} // namespace

class OpenAlAudio::Pass final : public Playback {
public:
    Pass(OpenAlAudio& audio, SoundFile& file, Millis offset, double gain, std::function<void()> onComplete)
        : clock_(audio.stage_.clock()), length_(file.length()), gain_(gain) {
        if (audio.hasDevice()) {
            // The file belongs to the Sound and may stand anywhere after an earlier pass, so it is
            // positioned before the voice is made.
            file.seek(offset);
            voice_.emplace(file, audio.stage_.timers(), gain);
        }
        // Places the start of the sound in the past: at clock 10000 with offset 2000 this is 8000,
        // and position() begins at 2000.
        zeroTime_ = clock_.millis() - offset;
        // A sound of 5000 ms started at 2000 completes after 3000 + 80 = 3080 ms.
        completion_ = audio.stage_.timers().after(length_ - offset + OUTPUT_LATENCY, std::move(onComplete));
        stopAll_ = audio.onStopAll_.connect([this] {
            voice_.reset();
            completion_.reset();
        });
    }

    // Capped, because the pass outlasts its sound by the output latency.
    Millis position() const override { return std::min(clock_.millis() - zeroTime_, length_); }
    double gain() const override { return gain_; }

    void setGain(double gain) override {
        // Kept even without a voice, so that gain() reports the last value set.
        gain_ = gain;
        if (voice_) {
            voice_->setGain(gain);
        }
    }

private:
    const Clock& clock_;
    Millis length_;
    Millis zeroTime_ = 0;
    double gain_;
    std::optional<OpenAlVoice> voice_;
    Subscription completion_;
    Subscription stopAll_;
};

class OpenAlAudio::Sound final : public DecodedSound {
public:
    Sound(OpenAlAudio& audio, SoundFile file) : audio_(audio), file_(std::move(file)) {}

    std::unique_ptr<Playback> play(Millis offset, double gain, std::function<void()> onComplete) override {
        return std::make_unique<Pass>(audio_, file_, offset, gain, std::move(onComplete));
    }

private:
    OpenAlAudio& audio_;
    SoundFile file_;
};

OpenAlAudio::~OpenAlAudio() {
    if (context_) {
        // OpenAL wants this order: a context is released before it is destroyed, and destroyed
        // before its device is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
    }
    if (device_) {
        alcCloseDevice(device_);
    }
}

std::unique_ptr<DecodedSound> OpenAlAudio::decode(const QString& symbol) {
    SoundFile file(files_.soundPath(symbol));
    return file.isOpen() ? std::make_unique<Sound>(*this, std::move(file)) : nullptr;
}

bool OpenAlAudio::hasDevice() {
    // Only the first call tries to open the device; after a failure, later calls return false
    // without another attempt.
    if (!std::exchange(triedDevice_, true)) {
        device_ = alcOpenDevice(nullptr);
        if (device_) {
            context_ = alcCreateContext(device_, CONTEXT_ATTRIBUTES.data());
            alcMakeContextCurrent(context_);
        }
    }
    return context_ != nullptr;
}

} // namespace tobuna
