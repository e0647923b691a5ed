#pragma once

#include "core/RunningState.h"
#include "platform/DeviceInfo.h"
#include "platform/Files.h"
#include "platform/sdk/ShareService.h"

namespace tobuna {

/// How a share tells the rest of the app that it covers the game.
struct ShareHooks {
    std::function<void()> suspend;
    /// Resumes with no interstitial, and where the player was however long she has been away.
    std::function<void()> resumeWithoutAd;
};

/// Shares a text and a picture through the system's share sheet and, on iOS, a picture to Instagram. While a
/// share is open it holds `chudanSystemFlg`, so that the app's own activation does not resume the game. Where
/// there is no share service nothing happens, and a share that fails leaves the game running.
class MyShare {
public:
    MyShare(ShareService& service, const DeviceInfo& device, const Files& files, RunningState& state,
            ShareHooks hooks);
    MyShare(const MyShare&) = delete;
    MyShare& operator=(const MyShare&) = delete;

    /// Suspends the app until the sheet has closed.
    void shareStrImage(const QString& message, const QImage& picture);

    /// The app is suspended only by the user's going over to Instagram.
    void shareInstagram(const QImage& picture);

    /// Whether this is iOS and the Instagram app is installed.
    bool isInstagram() const;

    /// For every activation, before the app's own resume. Instagram may send no closed report, so coming
    /// back from it ends the share.
    void onActivate();

private:
    enum class OpenShare { None, Sheet, Instagram };

    void begin(OpenShare share);
    void onClosed();

    const Files& files_;
    RunningState& state_;
    ShareHooks hooks_;
    bool isIOS_;
    OpenShare open_ = OpenShare::None;
    /// Null while sharing is off.
    std::unique_ptr<ShareService::Session> session_;
};

} // namespace tobuna
