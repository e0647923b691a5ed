#pragma once

#include "platform/sdk/VideoAd.h"

#include <QString>

#include <functional>
#include <memory>

namespace tobuna {

/// What a video is played for: a reward, or a pause between two scenes.
enum class VideoMode { Rewarded = 0, Interstitial = 1 };

/// The SDK whose AdMob platform serves both the AdMob and the ADX network. Any call may throw SdkError.
class AdvertSdk {
public:
    struct Reports {
        /// Only a rewarded ad sends it.
        std::function<void()> rewarded;
        /// The viewer followed the ad out of the app.
        std::function<void()> leftApplication;
        std::function<void()> closed;
    };

    virtual ~AdvertSdk() = default;

    /// May be called again, with another key.
    virtual void initialise(const QString& key) = 0;
    virtual bool isSupported() const = 0;
    virtual void setUpAdMob(const QString& key) = 0;

    virtual bool supports(VideoMode mode) const = 0;

    /// A slot that is not loaded yet.
    virtual std::unique_ptr<VideoAd> createAd(VideoMode mode, const QString& adUnitId, Reports reports) = 0;
};

} // namespace tobuna
