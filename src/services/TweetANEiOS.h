#pragma once

#include "platform/DeviceInfo.h"
#include "services/NativeExtension.h"

namespace tobuna {

/// The binding of the extension that reads the advertising id on iOS.
class TweetANEiOS {
public:
    TweetANEiOS(NativeExtensions& extensions, const DeviceInfo& device);

    /// Whether the user lets the id be read. False on other devices, and when the call fails.
    bool isSupportedIDFA();

    /// Empty when the id may not be read, and when a call fails.
    QString get_adid();

private:
    NativeExtension extension_;
    bool isIOS_;
};

} // namespace tobuna
