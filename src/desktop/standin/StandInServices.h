#pragma once

#include "platform/DeviceInfo.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/NativeExtensions.h"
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

/// Stands in for the analytics extension of both phones. Its events go nowhere.
class StandInAnalytics final : public AnalyticsSdk {
public:
    explicit StandInAnalytics(const DeviceInfo& device) : isPhone_(!device.isDesktop()) {}

    bool isSupported() const override { return isPhone_; }
    void initialise() override {}
    void record(const QString&, const Parameters&) override {}

private:
    bool isPhone_;
};

/// Stands in for the native halves of the app's extensions, each on the phones that have it. The advertising
/// id is all zeros, which identifies nobody, and attribution reports go nowhere.
class StandInExtensions final : public NativeExtensions {
public:
    explicit StandInExtensions(DeviceInfo device) : device_(std::move(device)) {}

    std::unique_ptr<Context> open(const QString& extensionId, std::function<void()> onStatus) override;

private:
    DeviceInfo device_;
};

} // namespace tobuna
