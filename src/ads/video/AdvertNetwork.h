#pragma once

#include "ads/video/VideoNetwork.h"
#include "platform/sdk/AdvertSdk.h"

namespace tobuna {

/// AdMob, and ADX as well: the two differ only in their keys and ad units. The reward is earned when the SDK
/// says so. The two modes are set up independently, and one works when the other has failed.
class AdvertNetwork final : public VideoNetwork {
public:
    AdvertNetwork(VideoPlay& play, AdvertSdk& sdk) : VideoNetwork(play), sdk_(sdk) {}

    void create(const NetworkConfig& config) override;
    bool isCreated() const override { return ads_.rewarded != nullptr; }
    bool isReady(VideoMode mode) const override { return ads_[mode] && ads_[mode]->isReady(); }
    void show(VideoMode mode) override;

private:
    void createAd(VideoMode mode, const ModeConfig& config);
    void onLeftApplication(VideoMode mode);
    void onClosed(VideoMode mode);

    AdvertSdk& sdk_;
    bool isEndView_ = false;
    PerMode<std::unique_ptr<VideoAd>> ads_;
};

} // namespace tobuna
