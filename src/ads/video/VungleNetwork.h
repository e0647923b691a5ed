#pragma once

#include "ads/video/VideoNetwork.h"
#include "platform/DeviceInfo.h"
#include "platform/sdk/VungleSdk.h"

namespace tobuna {

/// Vungle. Whichever comes first decides the reward: the report of how much was watched, which has to be
/// more than four fifths, or an end with a click on the call to action.
class VungleNetwork final : public VideoNetwork {
public:
    VungleNetwork(VideoPlay& play, VungleSdk& sdk, const DeviceInfo& device)
        : VideoNetwork(play), sdk_(sdk), autoRotates_(device.isAndroid()) {}

    void create(const NetworkConfig& config) override;
    bool isCreated() const override { return session_ != nullptr; }
    bool isReady(VideoMode) const override { return session_ && session_->hasAd(); }
    void show(VideoMode mode) override;

private:
    void checkViewedComplete(double watched, double length);
    void onVungleAdFinished(bool clicked);

    VungleSdk& sdk_;
    bool autoRotates_;
    VideoMode playDotti_ = VideoMode::Rewarded;
    std::unique_ptr<VungleSdk::Session> session_;
};

} // namespace tobuna
