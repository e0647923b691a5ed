#pragma once

#include "ads/video/VideoNetwork.h"
#include "platform/sdk/NendSdk.h"

namespace tobuna {

/// nend. The reward is earned by playing the video to its end. It has no interstitial: given a weight for
/// one, it is drawn and then passed over.
class NendNetwork final : public VideoNetwork {
public:
    NendNetwork(VideoPlay& play, NendSdk& sdk) : VideoNetwork(play), sdk_(sdk) {}

    void create(const NetworkConfig& config) override;
    bool isCreated() const override { return nendVideo_ != nullptr; }
    bool isReady(VideoMode mode) const override;
    void show(VideoMode mode) override;

private:
    void onNendCloseAd();

    NendSdk& sdk_;
    bool isNendEndView_ = false;
    std::unique_ptr<VideoAd> nendVideo_;
};

} // namespace tobuna
