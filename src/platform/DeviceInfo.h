#pragma once

#include <QSize>
#include <QString>

namespace tobuna {

/// The three kinds of device that the game tells apart.
enum class DeviceProfile { Android, Ios, Desktop };

/// What a device says about itself.
struct DeviceInfo {
    QString manufacturer;
    QString os;
    /// A two-letter code such as "ja".
    QString language;
    /// The screen's resolution in pixels.
    QSize screen;

    /// The answers that a typical device of the profile gives.
    static DeviceInfo of(DeviceProfile profile, QSize screen = {640, 1120}, const QString& language = "ja");

    bool isIOS() const;
    bool isAndroid() const;
    /// The build for testing, which has no ad networks and needs no master database.
    bool isDesktop() const;
};

} // namespace tobuna
