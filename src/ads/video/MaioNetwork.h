#pragma once

#include "ads/video/VideoNetwork.h"
#include "platform/sdk/MaioSdk.h"

namespace tobuna {

/// maio, which plays rewarded videos only. The later of two reports decides the reward: an end that was not
/// skipped earns it, and so does a click.
class MaioNetwork final : public VideoNetwork {
public:
    MaioNetwork(VideoPlay& play, MaioSdk& sdk) : VideoNetwork(play), sdk_(sdk) {}

    void create(const NetworkConfig& config) override;
    bool isCreated() const override { return isMaioCreated_; }
    bool takesWeight(VideoMode mode) const override { return mode == VideoMode::Rewarded; }
    bool isReady(VideoMode mode) const override { return session_ && session_->canShow(zones_[mode]); }
    void show(VideoMode mode) override;

private:
    void onMaioCloseAd();

    MaioSdk& sdk_;
    /// The interstitial zone stays empty, which stands for maio's default zone.
    PerMode<QString> zones_;
    bool isMaioCreated_ = false;
    bool isMaioEndView_ = false;
    std::unique_ptr<MaioSdk::Session> session_;
};

} // namespace tobuna
