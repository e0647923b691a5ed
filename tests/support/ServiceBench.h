#pragma once

#include "core/RunningState.h"
#include "core/Settings.h"
#include "platform/Random.h"
#include "services/RetryingFetch.h"
#include "support/FakeDevice.h"
#include "support/FakeSdks.h"
#include "support/VirtualClock.h"

namespace tobuna::test {

/// What the video layer and the outside services stand on, without the rest of the game.
struct ServiceBench {
    explicit ServiceBench(DeviceProfile profile = DeviceProfile::Android, const QString& language = "ja")
        : device(DeviceInfo::of(profile, {640, 1120}, language)) {}

    FetchContext fetchContext() { return {http, timers, state.chudanFlg}; }

    /// Lets time pass, firing each timer at its moment.
    void wait(Millis duration) {
        const Millis end = clock.millis() + duration;
        for (auto due = timers.nextDue(); due && *due <= end; due = timers.nextDue()) {
            clock.advance(*due - clock.millis());
            timers.runDue();
        }
        clock.advance(end - clock.millis());
    }

    VirtualClock clock;
    Timers timers{clock};
    FakeHttp http{timers};
    FakeDevice device;
    FakeSdks fakes;
    Random random{1};
    RunningState state;
    Settings settings{.domain = "app.test",
                      .stats_domain = "stats.test",
                      .push_domain = "push.test",
                      .attributionToken = "TOKEN"};
};

} // namespace tobuna::test
