#pragma once

#include "ads/video/NetworkOrder.h"
#include "ads/video/VideoNetwork.h"
#include "ads/video/VideoPlay.h"
#include "ads/video/VideoRewardID.h"
#include "platform/sdk/Sdks.h"

#include <map>
#include <memory>
#include <optional>

namespace tobuna {

/// Plays the videos of five outside ad networks: rewarded ones, which pay for hints, and interstitials
/// between scenes. For each play it draws an order from the app server's weights and starts the first network
/// that has a video ready. Until the server has answered, nothing is available.
class VideoRewardsPlus {
public:
    using OnAdViewed = VideoPlay::OnAdViewed;

    VideoRewardsPlus(const Sdks& sdks, const DeviceInfo& device, Random& random, VideoHooks hooks);

    /// Makes `videoNG`, which asks the app server for the networks at once.
    void create(const FetchContext& context, const Settings& settings);

    /// Whether some network has a video ready. The weights are not consulted, so a play may still not start.
    bool isAdAvailable() const { return isAvailable(VideoMode::Rewarded); }
    bool isAdAvailable_Inter() const { return isAvailable(VideoMode::Interstitial); }

    /// Starts a video, and the subscription is active if it did; it does not while another one plays.
    /// `onAdViewed` comes at most once, normally just before the app resumes, and not at all once the
    /// subscription has been dropped. Dropping it does not stop the video.
    [[nodiscard]] Subscription playAd(OnAdViewed onAdViewed) {
        return _play(VideoMode::Rewarded, std::move(onAdViewed));
    }
    [[nodiscard]] Subscription playAd_Inter(OnAdViewed onAdViewed) {
        return _play(VideoMode::Interstitial, std::move(onAdViewed));
    }

    bool isVideoPlaying() const { return play_.isVideoPlaying(); }

    /// Each sets one network up, unless it already is. One whose SDK fails keeps its place in the orders, and
    /// is passed over.
    void createVungle(const NetworkConfig& config) { setUp(Network::PriorityVungleNum, config); }
    void createMaio(const NetworkConfig& config) { setUp(Network::PriorityMaioNum, config); }
    void createNend(const NetworkConfig& config) { setUp(Network::PriorityNendNum, config); }
    void createAdmob(const NetworkConfig& config) { setUp(Network::PriorityAdmobNum, config); }
    void createAdx(const NetworkConfig& config) { setUp(Network::PriorityAdxNum, config); }

    std::optional<VideoRewardID> videoNG;

private:
    void setUp(Network network, const NetworkConfig& config);
    bool isAvailable(VideoMode mode) const;
    Subscription _play(VideoMode mode, OnAdViewed onAdViewed);

    const DeviceInfo& device_;
    Random& random_;
    VideoPlay play_;
    PerMode<NetworkOrder> orders_;
    std::map<Network, std::unique_ptr<VideoNetwork>> networks_;
};

} // namespace tobuna
