/*
 * Asks for the id only after isSupportedIDFA has answered true; off iOS the extension is opened
 * but its functions are not called.
 */
#include "services/TweetANEiOS.h"

namespace tobuna {

TweetANEiOS::TweetANEiOS(NativeExtensions& extensions, const DeviceInfo& device)
    : extension_(extensions, "ane.tessaly.tweetiOS.TweetiOSANE"), isIOS_(device.isIOS()) {}

bool TweetANEiOS::isSupportedIDFA() {
    return isIOS_ && extension_.call("isSupportedIDFA").toBool();
}

QString TweetANEiOS::get_adid() {
    return isSupportedIDFA() ? extension_.call("getUUID").toString() : QString();
}

} // namespace tobuna
