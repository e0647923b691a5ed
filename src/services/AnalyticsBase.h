#pragma once

#include "core/Settings.h"
#include "platform/DeviceInfo.h"
#include "services/RetryingFetch.h"

namespace tobuna {

/// An outside service that stays off until the stats server has permitted it for this run. The server is
/// asked from construction until it replies, and only on a device of the service's language.
class AnalyticsBase {
public:
    virtual ~AnalyticsBase() = default;

    /// For an activation that finds the app suspended: takes up a retry that the suspension held back.
    void _fukki() { check_._fukki(); }

protected:
    AnalyticsBase(const FetchContext& context, const Settings& settings, const DeviceInfo& device,
                  const QString& checkPath, const QString& language);

    /// Called once, when permission has come. Says whether the service works on this device; an SdkError
    /// counts as no.
    virtual bool setUp() = 0;

    /// Whether the service is on.
    bool isSupport() const { return isSupport_; }

private:
    bool takeReply(const QString& reply);

    bool isSupport_ = false;
    RetryingFetch check_;
};

} // namespace tobuna
