/*
 * Turns events into text parameters and records them through the analytics SDK, which setUp
 * initialises after permission has come.
 */
#include "services/MyFireBase.h"

#include "platform/sdk/SdkError.h"

namespace tobuna {

MyFireBase::MyFireBase(AnalyticsSdk& sdk, const FetchContext& context, const Settings& settings,
                       const DeviceInfo& device, const Files& files)
    : AnalyticsBase(context, settings, device, "/firebase/get_firebase_stat.php", "ja"), sdk_(sdk),
      configPath_(files.installPath("assets/google-services.json")) {}

void MyFireBase::send(const QString& name, const QVariantMap& params) {
    if (!isSupport()) {
        return;
    }
    AnalyticsSdk::Parameters texts;
    for (const auto [key, value] : params.asKeyValueRange()) {
        // Values with no text form, such as maps, become empty strings.
        texts[key] = value.toString();
    }
    trySdk([&] { sdk_.record(name, texts); });
}

bool MyFireBase::setUp() {
    if (!sdk_.isSupported()) {
        return false;
    }
    // An error thrown here skips the return below, so the base class leaves the service off.
    sdk_.initialise(configPath_);
    return true;
}

} // namespace tobuna
