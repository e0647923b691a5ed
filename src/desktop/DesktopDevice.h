#pragma once

#include "platform/Device.h"
#include "platform/Files.h"

namespace tobuna {

/// A Linux desktop that answers as the chosen kind of device would.
class DesktopDevice final : public Device {
public:
    DesktopDevice(DeviceInfo info, const Files& files) : info_(std::move(info)), files_(files) {}

    const DeviceInfo& info() const override { return info_; }
    QString appDescriptor() const override;

    // A desktop has no silent switch, and its screen is kept awake by the mouse.
    void setKeepAwake(bool /*awake*/) override {}
    void useAmbientAudio() override {}

    /// Opens nothing but http and https: the address may come from a remote page.
    void openUrl(const QString& url) override;
    void exit(int code) override;

private:
    DeviceInfo info_;
    const Files& files_;
};

} // namespace tobuna
