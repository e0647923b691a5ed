#pragma once

#include "platform/DeviceInfo.h"

#include <QString>

namespace tobuna {

/// The device and the operating system around the game.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;

    /// The text that describes the installed app to the system; empty when it cannot be read.
    virtual QString appDescriptor() const = 0;

    virtual void setKeepAwake(bool awake) = 0;

    /// Lets the game's sound mix with other apps' and obey the silent switch.
    virtual void useAmbientAudio() = 0;

    /// Hands an address to the system's browser. A failure is not reported.
    virtual void openUrl(const QString& url) = 0;

    /// Ends the application once the running handler has returned.
    virtual void exit(int code) = 0;
};

} // namespace tobuna
