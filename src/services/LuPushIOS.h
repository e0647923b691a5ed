#pragma once

#include "core/Settings.h"
#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/sdk/RemoteNotifications.h"

#include <optional>
#include <vector>

namespace tobuna {

/// The push environment that an app descriptor names, "production" before "development", or nothing when it
/// names neither. Blanks do not matter, and one commented-out marker of each kind is disregarded.
std::optional<QString> readPushEnvironment(QString descriptor);

/// Subscribes the device to remote notifications and tells the push server its token. The token may come at
/// any later time, so the object has to be kept for the rest of the run. No failure is reported or retried.
class LuPushIOS {
public:
    LuPushIOS(RemoteNotifications& notifications, Http& http, const Clock& clock, const Device& device,
              const Settings& settings);
    LuPushIOS(const LuPushIOS&) = delete;
    LuPushIOS& operator=(const LuPushIOS&) = delete;

    /// Subscribes, at most once a minute. Does nothing when the app descriptor names no environment or the
    /// system has no notifications.
    void _regist();

private:
    void sendToken(const QString& token);

    RemoteNotifications& notifications_;
    Http& http_;
    const Clock& clock_;
    const Settings& settings_;
    std::optional<QString> apn_div_;
    std::int64_t regDate_ = 0;
    std::unique_ptr<RemoteNotifications::Notifier> notifier_;
    std::vector<std::unique_ptr<HttpRequest>> requests_;
};

} // namespace tobuna
