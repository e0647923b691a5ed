/*
 * Serves the app descriptor, web links and program exit through Qt.
 */
#include "desktop/DesktopDevice.h"

#include "desktop/net/WebAddress.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QUrl>

namespace tobuna {

QString DesktopDevice::appDescriptor() const {
    QFile file(files_.installPath("assets/application.xml"));
    // A file that cannot be opened reads as an empty descriptor.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void DesktopDevice::openUrl(const QString& url) {
    const QUrl address(url);
    if (isWebAddress(address)) {
        QDesktopServices::openUrl(address);
    }
}

void DesktopDevice::exit(int code) {
    // Only asks the event loop to end: the call returns, and the caller's remaining code still
    // runs.
    QCoreApplication::exit(code);
}

} // namespace tobuna
