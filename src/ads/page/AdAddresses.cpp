/*
 * Puts together page addresses from the settings, the device and the current display sizes. The
 * path comes with the app id as its first query parameter, so whatever is appended after it begins
 * with an ampersand. Sizes are read at the call, and an address made earlier does not follow a
 * later change.
 */
#include "ads/page/AdAddresses.h"

#include "core/MyUtil.h"

#include <QXmlStreamReader>

namespace tobuna {

namespace {

QString queryPart(const char* key, int value) {
    return QString("&%1=%2").arg(key).arg(value);
}

} // namespace

AdAddresses::AdAddresses(const AdContext& context)
    : context_(context), airVer_(runtimeVersion(context.device.appDescriptor())) {}

// A namespace ending in "/application/32.0" gives "32.0" after the last slash, "32" before the
// dot, and so 32. An empty or unreadable descriptor yields an empty text, which toInt() turns into
// 0.
int AdAddresses::runtimeVersion(const QString& appDescriptor) {
    QXmlStreamReader reader(appDescriptor);
    reader.readNextStartElement();
    return reader.namespaceUri().toString().section('/', -1).section('.', 0, 0).toInt();
}

QString AdAddresses::footer() const {
    return unitPage("_fotter.php", {});
}

QString AdAddresses::rectangle(int width) const {
    return unitPage("_600_500.php", queryPart("width", width));
}

QString AdAddresses::fullScreen(QSize display) const {
    return page("/app_cm/300x250_disp_ver2.php") + queryPart("d_h", display.height()) +
           queryPart("d_w", display.width()) + versionPart() + queryPart("airVer", airVer_);
}

QString AdAddresses::wall(QSize size) const {
    return page("/prof/index_ver3.php") + versionPart() + queryPart("width", size.width()) +
           queryPart("height", size.height()) + queryPart("airVer", airVer_);
}

QString AdAddresses::unitPage(const QString& pageName, const QString& widthPart) const {
    const QSize screen = context_.device.info().screen;
    // Both marks %1 take the prefix: "abc" with "_fotter.php" gives "/ad/abc/abc_fotter.php".
    return page(QString("/ad/%1/%1%2").arg(context_.settings.appPrefix, pageName)) +
           queryPart("c_h", screen.height()) + queryPart("c_w", screen.width()) +
           queryPart("s_h", Stage::HEIGHT) + queryPart("s_w", Stage::WIDTH) +
           queryPart("d_h", context_.state.displaynHeight) + queryPart("d_w", context_.state.displayWidth) +
           widthPart + versionPart() + queryPart("airVer", airVer_);
}

QString AdAddresses::page(const QString& path) const {
    return MyUtil::address(context_.settings.domain,
                           path + "?app_id=" + QString::number(context_.settings.appID));
}

// The version is inserted as it stands, without escaping, so it must already suit a query.
QString AdAddresses::versionPart() const {
    return "&v_no=" + context_.settings.vNo;
}

} // namespace tobuna
