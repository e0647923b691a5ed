#pragma once

#include <cstdint>
#include <random>

namespace tobuna {

/// The only source of chance in the game. The same seed gives the same game on every machine.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    /// A uniform real r with 0 <= r < 1.
    double next() { return static_cast<double>(engine_()) / RANGE; }

private:
    // Scaled by hand: the standard's distributions may differ between libraries, its engines may not.
    static constexpr double RANGE = std::mt19937::max() + 1.0;

    std::mt19937 engine_;
};

} // namespace tobuna
