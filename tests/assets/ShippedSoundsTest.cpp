/*
 * Decodes the shipped sounds and measures their peaks at the volume in the sound table. Effects
 * must be silent up to their offset, audible soon after it and silent at the end, and the music
 * must be long and close quietly.
 */
#include "core/sound/SoundTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sndfile.hh>
#include <span>

namespace tobuna::test {
namespace {

constexpr float INAUDIBLE_LEVEL = 0.003F;
constexpr float AUDIBLE_LEVEL = 0.03F;
constexpr Millis LATEST_ONSET = 60;

/// A shipped sound, decoded, at the volume that the game plays it with.
class PlayedSound {
public:
    explicit PlayedSound(const SoundEntry& entry) : volume_(entry.volume) {
        SndfileHandle file(std::string(TOBUNA_DATA_DIR "/assets/sounds/") + entry.symbol + ".ogg");
        // With one channel a frame is one sample, which the buffer size and all index sums below
        // rely on.
        if (file.error() || file.channels() != 1) {
            throw std::runtime_error(std::string(entry.symbol) + " is missing, damaged or not mono");
        }
        rate_ = file.samplerate();
        samples_.resize(file.frames());
        file.read(samples_.data(), std::ssize(samples_));
    }

    // Rounds down, so peak() cannot run past the end: 44,117 samples at 44,100 Hz give 1000 ms,
    // and the last 17 are not looked at.
    Millis length() const { return std::ssize(samples_) * 1000 / rate_; }

    double peak(Millis from, Millis to) const {
        float largest = 0;
        for (auto index = from * rate_ / 1000; index < to * rate_ / 1000; ++index) {
            // A range outside the sound throws here, so an effect that ends within 60 ms of its
            // offset fails its test.
            largest = std::max(largest, std::abs(samples_.at(index)));
        }
        return largest * volume_;
    }

    double peak() const { return peak(0, length()); }
    double peakOfLast(Millis time) const { return peak(length() - time, length()); }

private:
    double volume_;
    int rate_ = 0;
    std::vector<float> samples_;
};

TEST(ShippedSounds, EveryEffectStartsAtItsOffsetEndsInSilenceAndFitsOverTheMusic) {
    const double musicPeak = PlayedSound(MAIN_MUSIC).peak();
    for (const std::span<const SoundEntry> effects :
         {std::span<const SoundEntry>(CODE_EFFECTS), {CLIP_EFFECTS}}) {
        for (const SoundEntry& entry : effects) {
            SCOPED_TRACE(entry.name);
            const PlayedSound sound(entry);
            // For an offset of 0 the range is empty and its peak is 0, which passes.
            EXPECT_LT(sound.peak(0, entry.offset), INAUDIBLE_LEVEL);
            EXPECT_GT(sound.peak(entry.offset, entry.offset + LATEST_ONSET), AUDIBLE_LEVEL);
            EXPECT_LT(sound.peakOfLast(5), INAUDIBLE_LEVEL);
            // Even if both peaks fall on the same moment, their sum stays below full scale.
            EXPECT_LT(sound.peak() + musicPeak, 1);
        }
    }
}

TEST(ShippedSounds, TheMusicIsLongAndEndsOnARest) {
    const PlayedSound music(MAIN_MUSIC);
    EXPECT_GE(music.length(), 45'000);
    EXPECT_GT(music.peak(0, LATEST_ONSET), AUDIBLE_LEVEL);
    EXPECT_LT(music.peakOfLast(300), INAUDIBLE_LEVEL);
}

} // namespace
} // namespace tobuna::test
