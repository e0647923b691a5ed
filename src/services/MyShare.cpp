/*
 * Opens a share through the service session and tracks which kind is open. begin marks the share
 * and raises the flag before the system is called, and onClosed undoes both and resumes the app. A
 * closed report, a failed opening and a return from Instagram all end in onClosed.
 */
#include "services/MyShare.h"

#include "platform/sdk/SdkError.h"

#include <QDir>

#include <utility>

namespace tobuna {

namespace {

constexpr auto INSTAGRAM_FILE = "image.igo";
constexpr int INSTAGRAM_JPEG_QUALITY = 100;

} // namespace

MyShare::MyShare(ShareService& service, const DeviceInfo& device, const Files& files, RunningState& state,
                 ShareHooks hooks)
    : files_(files), state_(state), hooks_(std::move(hooks)), isIOS_(device.isIOS()) {
    const bool deviceShares = device.isIOS() || device.isAndroid() || device.manufacturer.contains("Linux");
    // If the service throws, session_ stays null and sharing is off.
    trySdk([&] {
        if (deviceShares && service.isSupported()) {
            session_ = service.setUp([this] { onClosed(); });
        }
    });
}

void MyShare::shareStrImage(const QString& message, const QImage& picture) {
    if (!session_) {
        return;
    }
    begin(OpenShare::Sheet);
    hooks_.suspend();
    // The app is already suspended here, so a failed opening must go through the closing path to
    // resume it.
    if (!trySdk([&] { session_->openSheet(message, picture); })) {
        onClosed();
    }
}

void MyShare::shareInstagram(const QImage& picture) {
    const QString path = QDir::toNativeSeparators(files_.storagePath(INSTAGRAM_FILE));
    // A file that could not be written is never offered: it may still hold the picture of an earlier share.
    if (!isInstagram() || !picture.save(path, "JPEG", INSTAGRAM_JPEG_QUALITY)) {
        return;
    }
    begin(OpenShare::Instagram);
    if (!trySdk([&] { session_->offerFile(path, "com.instagram.ios", "com.instagram.exclusivegram"); })) {
        onClosed();
    }
}

bool MyShare::isInstagram() const {
    bool installed = false;
    if (isIOS_ && session_) {
        trySdk([&] { installed = session_->isAppInstalled("com.instagram.android", "instagram://app"); });
    }
    return installed;
}

void MyShare::onActivate() {
    // An activation without chudanFlg leaves the share open, for a closed report or a later
    // activation to end.
    if (open_ == OpenShare::Instagram && state_.chudanFlg) {
        onClosed();
    }
}

void MyShare::begin(OpenShare share) {
    open_ = share;
    state_.chudanSystemFlg = true;
}

void MyShare::onClosed() {
    // Clearing the state first makes a second ending harmless: when an activation and a closed
    // report both come for one share, only the first resumes the app.
    if (std::exchange(open_, OpenShare::None) != OpenShare::None) {
        state_.chudanSystemFlg = false;
        hooks_.resumeWithoutAd();
    }
}

} // namespace tobuna
