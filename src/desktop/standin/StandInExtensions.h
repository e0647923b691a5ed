#pragma once

#include "platform/DeviceInfo.h"
#include "platform/sdk/NativeExtensions.h"

namespace tobuna {

/// Stands in for the native halves of the app's extensions, each on the phones that have it. The advertising
/// id is all zeros, which identifies nobody, and attribution reports go nowhere.
class StandInExtensions final : public NativeExtensions {
public:
    explicit StandInExtensions(DeviceInfo device) : device_(std::move(device)) {}

    std::unique_ptr<Context> open(const QString& extensionId, std::function<void()> onStatus) override;

private:
    DeviceInfo device_;
};

} // namespace tobuna
