#pragma once

#include "platform/Files.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/AnalyticsBase.h"

#include <QVariantMap>

namespace tobuna {

/// Sends the game's analytics events, once the stats server has permitted it.
class MyFireBase final : public AnalyticsBase {
public:
    MyFireBase(AnalyticsSdk& sdk, const FetchContext& context, const Settings& settings,
               const DeviceInfo& device, const Files& files);

    /// While the service is off the event is dropped, not queued. No failure is reported.
    void send(const QString& name, const QVariantMap& params = {});

private:
    bool setUp() override;

    AnalyticsSdk& sdk_;
    QString configPath_;
};

} // namespace tobuna
