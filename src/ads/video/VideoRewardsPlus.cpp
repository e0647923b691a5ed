/*
 * Chooses an ad network for a video and starts it there. The constructor makes one adapter per
 * network, all around the same play_. setUp then records a network's weights by mode and creates
 * its SDK side, and _play goes through a drawn order until an adapter has a video ready.
 */
#include "ads/video/VideoRewardsPlus.h"

#include "ads/video/AdvertNetwork.h"
#include "ads/video/MaioNetwork.h"
#include "ads/video/NendNetwork.h"
#include "ads/video/VungleNetwork.h"
#include "platform/sdk/SdkError.h"

#include <algorithm>

namespace tobuna {

VideoRewardsPlus::VideoRewardsPlus(const Sdks& sdks, const DeviceInfo& device, Random& random,
                                   VideoHooks hooks)
    : device_(device), random_(random),
      play_(std::move(hooks)), orders_{NetworkOrder(random), NetworkOrder(random)} {
    networks_[Network::PriorityVungleNum] = std::make_unique<VungleNetwork>(play_, sdks.vungle, device);
    networks_[Network::PriorityMaioNum] = std::make_unique<MaioNetwork>(play_, sdks.maio);
    networks_[Network::PriorityNendNum] = std::make_unique<NendNetwork>(play_, sdks.nend);
    // Admob and Adx are two adapters over one advert SDK, so each is set up with a config and
    // weights of its own.
    networks_[Network::PriorityAdmobNum] = std::make_unique<AdvertNetwork>(play_, sdks.advert);
    networks_[Network::PriorityAdxNum] = std::make_unique<AdvertNetwork>(play_, sdks.advert);
}

void VideoRewardsPlus::create(const FetchContext& context, const Settings& settings) {
    videoNG.emplace(*this, context, settings, device_, random_);
}

void VideoRewardsPlus::setUp(Network network, const NetworkConfig& config) {
    VideoNetwork& adapter = *networks_.at(network);
    if (adapter.isCreated() || (!config.rewarded.hasKey() && !config.interstitial.hasKey())) {
        return;
    }
    // The weights go in before the SDK is started, so a network whose creation fails still has its
    // place in the draw.
    for (const VideoMode mode : ALL_VIDEO_MODES) {
        if (config[mode].hasKey() && adapter.takesWeight(mode)) {
            orders_[mode].setWeight(network, config[mode].weight());
        }
    }
    trySdk([&] { adapter.create(config); });
}

bool VideoRewardsPlus::isAvailable(VideoMode mode) const {
    return std::ranges::any_of(networks_, [mode](const auto& entry) { return entry.second->isReady(mode); });
}

Subscription VideoRewardsPlus::_play(VideoMode mode, OnAdViewed onAdViewed) {
    if (play_.isVideoPlaying()) {
        return {};
    }
    // The first ready network in the drawn order wins. If none is ready, the empty subscription
    // below tells the caller that nothing started.
    for (const Network network : orders_[mode].randGet()) {
        if (VideoNetwork& adapter = *networks_.at(network); adapter.isReady(mode)) {
            return play_.start(adapter, mode, std::move(onAdViewed));
        }
    }
    return {};
}

} // namespace tobuna
