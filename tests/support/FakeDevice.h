/*
 * Answers the game's questions about the device from public fields that a test can set, and writes
 * its requests into others that the test reads back. Nothing reaches the real system.
 */
#pragma once

#include "platform/Device.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace tobuna::test {

/// A device that only notes what it was asked to do.
class FakeDevice final : public Device {
public:
    explicit FakeDevice(DeviceInfo answers = DeviceInfo::of(DeviceProfile::Android))
        : deviceInfo(std::move(answers)) {}

    const DeviceInfo& info() const override { return deviceInfo; }
    QString appDescriptor() const override { return descriptor; }
    // Holds only the latest request, while opened addresses pile up in order.
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    void useAmbientAudio() override { ambientAudio = true; }
    void openUrl(const QString& url) override { openedUrls.append(url); }
    // Returns to the caller, unlike a real exit. The code stays empty until this is called.
    void exit(int code) override { exitCode = code; }

    DeviceInfo deviceInfo;
    QString descriptor;
    bool keptAwake = false;
    bool ambientAudio = false;
    QStringList openedUrls;
    std::optional<int> exitCode;
};

} // namespace tobuna::test
