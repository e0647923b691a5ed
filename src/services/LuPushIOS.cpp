/*
 * Reads the push environment from the app descriptor, subscribes on request, and passes a token
 * that arrives to the push server. Without an environment no notifier is prepared, which turns
 * later calls of _regist into no-ops.
 */
#include "services/LuPushIOS.h"

#include "core/MyUtil.h"

#include <QUrl>

namespace tobuna {

namespace {

constexpr std::int64_t MIN_SECONDS_BETWEEN_SUBSCRIPTIONS = 60;
constexpr QStringView DESCRIPTOR_BLANKS = u"\n\r\t \u3000";

QString environmentMarker(const QString& environment) {
    return "<string>" + environment + "</string>";
}

} // namespace

std::optional<QString> readPushEnvironment(QString descriptor) {
    // With blanks gone, a marker that is split over lines or indented still matches as one piece.
    descriptor.removeIf([](QChar letter) { return DESCRIPTOR_BLANKS.contains(letter); });
    for (const QString environment : {"development", "production"}) {
        const QString comment = "<!--" + environmentMarker(environment) + "-->";
        if (const qsizetype at = descriptor.indexOf(comment); at >= 0) {
            descriptor.remove(at, comment.size());
        }
    }
    for (const QString environment : {"production", "development"}) {
        // The search begins at the second character, so a marker at the very start does not count.
        if (descriptor.indexOf(environmentMarker(environment), 1) >= 0) {
            return environment;
        }
    }
    return std::nullopt;
}

LuPushIOS::LuPushIOS(RemoteNotifications& notifications, Http& http, const Clock& clock, const Device& device,
                     const Settings& settings)
    : notifications_(notifications), http_(http), clock_(clock), settings_(settings),
      apn_div_(readPushEnvironment(device.appDescriptor())) {
    if (apn_div_) {
        notifier_ = notifications.prepare([this](const QString& token) { sendToken(token); });
    }
}

void LuPushIOS::_regist() {
    const std::int64_t now = clock_.wallSeconds();
    if (!notifier_ || now - regDate_ < MIN_SECONDS_BETWEEN_SUBSCRIPTIONS) {
        return;
    }
    // Noted before the styles are checked, so a call that finds none also uses up the minute.
    // After a call at second 1000, the next to pass is at 1060.
    regDate_ = now;
    if (notifications_.offersAnyStyle()) {
        notifier_->subscribe();
    }
}

void LuPushIOS::sendToken(const QString& token) {
    // The arguments go in together, in one pass. Chained calls could take a "%2" inside the
    // encoded token for a placeholder. The environment is present here, because the constructor
    // hands out this callback only when it is.
    const QString path = QString("/APN/regist.php?registration_id=%1&app_id=%2&client_id=%3&apn_div=%4")
                             .arg(QString::fromLatin1(QUrl::toPercentEncoding(token)), settings_.push_app_id,
                                  settings_.push_client_id, *apn_div_);
    requests_.push_back(http_.get(MyUtil::address(settings_.push_domain, path), [](const Http::Reply&) {}));
}

} // namespace tobuna
