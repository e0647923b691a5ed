#pragma once

#include "runtime/clip/MovieClip.h"

#include <algorithm>

namespace tobuna {

/// Writes a number into a "DigitDisplay" clip: a move count, a clock or a stage number. It is made before the
/// clip's first number is shown, and must not outlive the clip.
class DigitDisplay {
public:
    static constexpr int LARGEST = 99;

    explicit DigitDisplay(const MovieClip& display)
        : count_10_(display.clip("count_10")), count_1_(display.clip("count_1")),
          count_1objDefX_(count_1_.x) {}

    /// A single digit stands centred. A number outside 0 to 99 shows as the nearest of the two.
    void show(int number) const {
        number = std::clamp(number, 0, LARGEST);
        count_10_.visible = number >= BASE;
        count_10_.gotoAndStop(frameOf(number / BASE));
        count_1_.gotoAndStop(frameOf(number % BASE));
        count_1_.x = count_10_.visible ? count_1objDefX_ : -count_1_.width() / 2;
    }

private:
    static constexpr int BASE = 10;

    static int frameOf(int digit) { return digit == 0 ? BASE : digit; }

    MovieClip& count_10_;
    MovieClip& count_1_;
    double count_1objDefX_;
};

} // namespace tobuna
