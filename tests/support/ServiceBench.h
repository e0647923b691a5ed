#pragma once

#include "core/RunningState.h"
#include "core/Settings.h"
#include "platform/Random.h"
#include "services/RetryingFetch.h"
#include "support/FakeDevice.h"
#include "support/FakeSdks.h"
#include "support/VirtualStage.h"

namespace tobuna::test {

/// What the video layer and the outside services stand on, without the rest of the game.
struct ServiceBench : VirtualStage {
    explicit ServiceBench(DeviceProfile profile = DeviceProfile::Android, const QString& language = "ja")
        : device(DeviceInfo::of(profile, {640, 1120}, language)) {}

    FetchContext fetchContext() { return {http, timers, state.chudanFlg}; }

    Timers& timers = stage.timers();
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
