#pragma once

#include "platform/DeviceInfo.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace tobuna {

/// Stands in for the analytics extension of both phones. It needs no configuration: its events go nowhere.
class StandInAnalytics final : public AnalyticsSdk {
public:
    explicit StandInAnalytics(const DeviceInfo& device) : isPhone_(!device.isDesktop()) {}

    bool isSupported() const override { return isPhone_; }
    void initialise(const QString&) override {}
    void record(const QString&, const Parameters&) override {}

private:
    bool isPhone_;
};

} // namespace tobuna
