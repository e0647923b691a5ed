#pragma once

#include "services/AnalyticsBase.h"
#include "services/TenjinANE.h"

namespace tobuna {

/// Starts the install-attribution service once the stats server has permitted it, and from then on reports
/// each activation of the app. The token goes to the native extension and nowhere else.
class MyTenjin final : public AnalyticsBase {
public:
    MyTenjin(NativeExtensions& extensions, const FetchContext& context, const Settings& settings,
             const DeviceInfo& device);

    /// For every activation, whether or not it finds the app suspended.
    void onActivate() { tenjinANE_.onActivate(); }

private:
    bool setUp() override;

    QString token_;
    TenjinANE tenjinANE_;
};

} // namespace tobuna
