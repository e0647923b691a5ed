#pragma once

#include "platform/Clock.h"

namespace tobuna::test {

/// A clock that moves only when the test moves it.
class VirtualClock final : public Clock {
public:
    Millis millis() const override { return now_; }
    Millis wallMillis() const override { return launchTime_ + now_; }

    void advance(Millis duration) { now_ += duration; }
    void setWallMillis(Millis time) { launchTime_ = time - now_; }

private:
    Millis launchTime_ = 1'800'000'000'000;
    Millis now_ = 0;
};

} // namespace tobuna::test
