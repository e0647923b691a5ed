#pragma once

#include "platform/DeviceInfo.h"
#include "platform/sdk/RemoteNotifications.h"
#include "runtime/Timers.h"

namespace tobuna {

/// Stands in for the push service, which only iOS has: a subscription is granted at once, with a test token.
class StandInNotifications final : public RemoteNotifications {
public:
    StandInNotifications(const DeviceInfo& device, Timers& timers)
        : isIOS_(device.isIOS()), timers_(timers) {}

    bool offersAnyStyle() const override { return isIOS_; }
    std::unique_ptr<Notifier> prepare(OnToken onToken) override;

private:
    bool isIOS_;
    Timers& timers_;
};

} // namespace tobuna
