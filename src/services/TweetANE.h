#pragma once

#include "platform/Device.h"
#include "services/NativeExtension.h"

namespace tobuna {

/// The binding of the extension that reads the advertising id on Android. A status event from its native
/// half is a request to end the app.
class TweetANE {
public:
    TweetANE(NativeExtensions& extensions, Device& device);

    /// Empty when the call fails.
    QString get_adid();

private:
    NativeExtension extension_;
};

} // namespace tobuna
