/*
 * Plays sounds as nothing but timers on the stage's clock. A decoded Sound makes a Pass for each
 * play, and the Pass enters itself in the shared list passes_ until its owner destroys it.
 * Stopping cancels the timers but leaves the passes in the list, so sounding() looks for an active
 * timer, not just for an entry.
 */
#include "support/FakeAudio.h"

namespace tobuna::test {

class FakeAudio::Pass final : public Playback {
public:
    Pass(FakeAudio& audio, const QString& sound, Millis offset, double gain, std::function<void()> onComplete)
        : symbol(sound), audio_(audio), zeroTime_(audio.stage_.clock().millis() - offset), gain_(gain) {
        const Millis length = symbol.contains("BGM") ? MUSIC_LENGTH : EFFECT_LENGTH;
        completion = audio.stage_.timers().after(length - offset, std::move(onComplete));
        audio.passes_.push_back(this);
        audio.started.append(symbol);
    }
    // The list holds plain pointers, so a pass has to leave it here, and the FakeAudio must
    // outlive its passes.
    ~Pass() override { std::erase(audio_.passes_, this); }

    Millis position() const override { return audio_.stage_.clock().millis() - zeroTime_; }
    double gain() const override { return gain_; }
    void setGain(double gain) override { gain_ = gain; }

    QString symbol;
    Subscription completion;

private:
    FakeAudio& audio_;
    Millis zeroTime_;
    double gain_;
};

class FakeAudio::Sound final : public DecodedSound {
public:
    Sound(FakeAudio& audio, QString symbol) : audio_(audio), symbol_(std::move(symbol)) {
        ++audio_.decodedCount;
    }
    ~Sound() override { --audio_.decodedCount; }

    std::unique_ptr<Playback> play(Millis offset, double gain, std::function<void()> onComplete) override {
        if (audio_.refusesToPlay) {
            return nullptr;
        }
        return std::make_unique<Pass>(audio_, symbol_, offset, gain, std::move(onComplete));
    }

private:
    FakeAudio& audio_;
    QString symbol_;
};

std::unique_ptr<DecodedSound> FakeAudio::decode(const QString& symbol) {
    return std::make_unique<Sound>(*this, symbol);
}

void FakeAudio::stopAll() {
    for (Pass* pass : passes_) {
        pass->completion.reset();
    }
}

const Playback* FakeAudio::sounding(const QString& symbol) const {
    // Searches from the back, because passes are listed in the order they started.
    const auto found = std::find_if(passes_.rbegin(), passes_.rend(), [&](const Pass* pass) {
        return pass->symbol == symbol && pass->completion.active();
    });
    return found == passes_.rend() ? nullptr : *found;
}

} // namespace tobuna::test
