#include "desktop/DesktopDevice.h"

#include "support/FakeFiles.h"

#include <QDesktopServices>
#include <QTextBrowser>

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

TEST(DesktopDevice, OpensNothingButWebAddresses) {
    const QStringList addresses{"http://server.test/a?b", "https://server.test/", "file:///etc/passwd",
                                "ftp://server.test/",     "javascript:alert(1)",  "http:no-host"};
    // Stands for the system's browser: a handler must be a slot or a signal that takes a QUrl.
    QTextBrowser browser;
    QStringList opened;
    QObject::connect(&browser, &QTextBrowser::anchorClicked,
                     [&](const QUrl& url) { opened += url.toString(); });
    const FakeFiles files;
    DesktopDevice device(DeviceInfo::of(DeviceProfile::Desktop), files);

    for (const QString& address : addresses) {
        QDesktopServices::setUrlHandler(QUrl(address).scheme(), &browser, "anchorClicked");
        device.openUrl(address);
        QDesktopServices::unsetUrlHandler(QUrl(address).scheme());
    }
    EXPECT_EQ(opened, addresses.first(2));
}

} // namespace
} // namespace tobuna::test
