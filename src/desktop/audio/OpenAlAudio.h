#pragma once

#include "platform/Audio.h"
#include "platform/Files.h"
#include "runtime/Stage.h"

#include <AL/alc.h>

namespace tobuna {

/// The shipped Ogg files through OpenAL. Positions and completions follow the stage's clock and not the sound
/// card's, so the game runs the same with no device at all.
class OpenAlAudio final : public Audio {
public:
    OpenAlAudio(Stage& stage, const Files& files) : stage_(stage), files_(files) {}
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;
    ~OpenAlAudio() override;

    std::unique_ptr<DecodedSound> decode(const QString& symbol) override;
    void stopAll() override { onStopAll_.notify(); }

private:
    class Sound;
    class Pass;

    /// Opens the device for the first sound, which keeps that work off the way to the first picture.
    bool hasDevice();

    Stage& stage_;
    const Files& files_;
    Signal<> onStopAll_;
    bool triedDevice_ = false;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
};

} // namespace tobuna
