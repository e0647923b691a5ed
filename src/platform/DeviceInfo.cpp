/*
 * Gives stock answers for each device profile and tells real devices apart by searching their
 * strings for a fixed word.
 */
#include "platform/DeviceInfo.h"

namespace tobuna {

DeviceInfo DeviceInfo::of(DeviceProfile profile, QSize screen, const QString& language) {
    switch (profile) {
    case DeviceProfile::Android:
        return {"Android Linux", "Linux", language, screen};
    case DeviceProfile::Ios:
        return {"iOS", "iPhone OS", language, screen};
    case DeviceProfile::Desktop:
        break;
    }
    return {"Desktop", "Windows", language, screen};
}

bool DeviceInfo::isIOS() const {
    return manufacturer.contains("iOS");
}

bool DeviceInfo::isAndroid() const {
    return manufacturer.contains("Android");
}

bool DeviceInfo::isDesktop() const {
    // Tests os, where of() puts "Windows", while the two phone tests search manufacturer.
    return os.contains("Windows");
}

} // namespace tobuna
