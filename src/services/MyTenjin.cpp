/*
 * Hands the attribution token to the native extension once permission has come, and takes the
 * extension's support as its own.
 */
#include "services/MyTenjin.h"

namespace tobuna {

MyTenjin::MyTenjin(NativeExtensions& extensions, const FetchContext& context, const Settings& settings,
                   const DeviceInfo& device)
    : AnalyticsBase(context, settings, device, "/tenjin/get_tenjin_stat.php", "ja"),
      token_(settings.attributionToken), tenjinANE_(extensions, device) {}

bool MyTenjin::setUp() {
    // Support is asked for only after init has run.
    tenjinANE_.init(token_);
    return tenjinANE_.isSupported();
}

} // namespace tobuna
