/*
 * Formats numbers, trims text, draws random integers and opens web pages; the page helpers put the
 * app's id into a path and leave the host check to webOpen().
 */
#include "core/MyUtil.h"

#include "data_type/TextFields.h"

#include <QLocale>

namespace tobuna::MyUtil {

// The added 1 makes nMax reachable: for 1 to 6, a draw of 0.5 gives 1 + 3 = 4 and 0.99 gives 1 + 5
// = 6.
int xGetRandom(Random& random, int nMin, int nMax) {
    return nMin + static_cast<int>(random.next() * (nMax - nMin + 1));
}

QString trim(const QString& str) {
    return withoutMargins(str);
}

// The fixed English locale keeps the commas whatever language the device uses.
QString numberFormat(std::int64_t n) {
    return QLocale(QLocale::English).toString(static_cast<qlonglong>(n));
}

bool checkJP(const DeviceInfo& device) {
    return device.language == u"ja";
}

QString address(const QString& host, const QString& path) {
    return "http://" + host + path;
}

void webOpen(Device& device, const QString& host, const QString& path) {
    if (!host.isEmpty()) {
        device.openUrl(address(host, path));
    }
}

void _review(Device& device, const Settings& settings) {
    webOpen(device, settings.domain, QString("/api_v1/review.php?app_id=%1").arg(settings.appID));
}

void _line_friend(Device& device, const Settings& settings) {
    webOpen(device, settings.domain, QString("/tq-friend?%1-banner").arg(settings.appID));
}

} // namespace tobuna::MyUtil
