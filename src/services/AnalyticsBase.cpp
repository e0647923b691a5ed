/*
 * Asks the stats server for permission and, when the reply grants it, runs the derived service's
 * setUp and keeps the result for isSupport. On a device of another language the question is not
 * asked, so the service stays off.
 */
#include "services/AnalyticsBase.h"

#include "core/MyUtil.h"
#include "platform/sdk/SdkError.h"

namespace tobuna {

namespace {

/// Every other reply is a refusal.
constexpr auto ADD_OK = "1";

QString checkUrl(const Settings& settings, const DeviceInfo& device, const QString& checkPath) {
    const QString os = device.isIOS() ? "ios" : device.isAndroid() ? "android" : "";
    return MyUtil::address(settings.stats_domain,
                           QString("%1?app_id=%2&os=%3").arg(checkPath).arg(settings.appID).arg(os));
}

} // namespace

AnalyticsBase::AnalyticsBase(const FetchContext& context, const Settings& settings, const DeviceInfo& device,
                             const QString& checkPath, const QString& language)
    : check_(
          context, [url = checkUrl(settings, device, checkPath)] { return url; },
          [this](const QString& reply) { return takeReply(reply); }) {
    if (device.language == language) {
        check_.check_start();
    }
}

bool AnalyticsBase::takeReply(const QString& reply) {
    if (reply == ADD_OK) {
        // If setUp throws, the assignment is not reached and the service stays off.
        trySdk([this] { isSupport_ = setUp(); });
    }
    // A refusal is accepted as a reply just as permission is.
    return true;
}

} // namespace tobuna
