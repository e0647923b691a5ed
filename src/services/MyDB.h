#pragma once

#include "core/store/MySqlLite.h"
#include "platform/Random.h"
#include "services/TimedRequest.h"

namespace tobuna {

/// Tells the app server that the app has been installed. The ping carries the platform and a random number,
/// and nothing about the device or the player.
class MyDB {
public:
    static constexpr int OS_IOS = 1;
    static constexpr int OS_OTHER = 2;
    static constexpr Millis TIMEOUT = 3000;

    MyDB(Http& http, Timers& timers, Random& random) : random_(random), request_(http, timers) {}

    /// Sends one ping, unless one is in flight, and saves `install` as 1 when any reply comes in time. A
    /// failure is silent and is not retried. `so` must outlive the ping.
    void _install(const QString& domain, const QString& appName, MySqlLite& so, int os);

private:
    Random& random_;
    TimedRequest request_;
};

} // namespace tobuna
