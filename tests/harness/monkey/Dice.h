#pragma once

#include "platform/Random.h"

#include <initializer_list>
#include <iterator>

namespace tobuna::test {

/// The monkey's luck, apart from the game's own.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : random_(seed) {}

    /// Both ends included.
    int between(int low, int high) { return low + static_cast<int>(random_.next() * (high - low + 1)); }
    bool percent(int chance) { return between(1, 100) <= chance; }

    /// There must be at least one choice.
    template <class Choices>
    auto oneOf(const Choices& choices) {
        return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
    }
    template <class Choice>
    Choice oneOf(std::initializer_list<Choice> choices) {
        return oneOf<std::initializer_list<Choice>>(choices);
    }

private:
    Random random_;
};

} // namespace tobuna::test
