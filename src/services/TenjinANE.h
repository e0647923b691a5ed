#pragma once

#include "platform/DeviceInfo.h"
#include "services/NativeExtension.h"

#include <optional>

namespace tobuna {

/// The binding of the extension that reports to the install-attribution service. It does nothing before
/// init(), and nothing at all on a device that is no phone.
class TenjinANE {
public:
    TenjinANE(NativeExtensions& extensions, const DeviceInfo& device)
        : extensions_(extensions), device_(device) {}

    bool isSupported() const { return device_.isIOS() || device_.isAndroid(); }

    void init(const QString& token);
    void onActivate();

private:
    NativeExtensions& extensions_;
    const DeviceInfo& device_;
    std::optional<NativeExtension> extension_;
};

} // namespace tobuna
