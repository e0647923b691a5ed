#pragma once

#include <cstdint>

namespace tobuna {

/// A time or a duration in milliseconds.
using Millis = std::int64_t;

inline constexpr Millis MILLIS_PER_SECOND = 1000;

/// The only source of time in the game, so that a test can play an hour in seconds.
class Clock {
public:
    virtual ~Clock() = default;

    /// Time since launch. It never goes back.
    virtual Millis millis() const = 0;

    /// Time since 1970-01-01 UTC. It jumps when the user sets the device's clock.
    virtual Millis wallMillis() const = 0;

    std::int64_t wallSeconds() const { return wallMillis() / MILLIS_PER_SECOND; }
};

} // namespace tobuna
