#pragma once

#include "platform/Clock.h"

namespace tobuna::test {

/// A clock that moves only when the test moves it.
class VirtualClock final : public Clock {
public:
    Millis millis() const override { return now_; }
    Millis wallMillis() const override { return LAUNCH_TIME + now_; }

    void advance(Millis duration) { now_ += duration; }

private:
    static constexpr Millis LAUNCH_TIME = 1'800'000'000'000;

    Millis now_ = 0;
};

} // namespace tobuna::test
