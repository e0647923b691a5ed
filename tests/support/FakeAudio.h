#pragma once

#include "platform/Audio.h"
#include "runtime/Stage.h"

#include <QStringList>

namespace tobuna::test {

/// Silent sounds that keep time on the stage's clock, and a record of what was played.
class FakeAudio final : public Audio {
public:
    static constexpr Millis EFFECT_LENGTH = 1500;
    static constexpr Millis MUSIC_LENGTH = 60'000;

    explicit FakeAudio(Stage& stage) : stage_(stage) {}

    std::unique_ptr<DecodedSound> decode(const QString& symbol) override;
    void stopAll() override;

    /// The playback of this library sound that started last and still sounds, or null.
    const Playback* sounding(const QString& symbol) const;

    /// The library sounds in the order in which they were started.
    QStringList started;
    int decodedCount = 0;
    bool refusesToPlay = false;

private:
    class Sound;
    class Pass;

    Stage& stage_;
    std::vector<Pass*> passes_;
};

} // namespace tobuna::test
