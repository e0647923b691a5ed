/*
 * Asks the app server for the network settings and passes each network's part to VideoRewardsPlus.
 * The fetch calls back into handOver() with a reply, and the referenced settings, random source,
 * device and video layer must live as long as this object.
 */
#include "ads/video/VideoRewardID.h"

#include "ads/video/NetworkReply.h"
#include "ads/video/VideoRewardsPlus.h"
#include "core/MyUtil.h"
#include "services/CacheBuster.h"

namespace tobuna {

namespace {

QString networksUrl(const Settings& settings, Random& random) {
    return MyUtil::address(
        settings.domain,
        QString("/api_v1/get_reword_ver2.php?app_id=%1&%2").arg(settings.appID).arg(cacheBuster(random)));
}

} // namespace

VideoRewardID::VideoRewardID(VideoRewardsPlus& video_rewards, const FetchContext& context,
                             const Settings& settings, const DeviceInfo& device, Random& random)
    : video_rewards_(video_rewards), device_(device),
      fetch_(
          context, [&settings, &random] { return networksUrl(settings, random); },
          [this](const QString& reply) { return handOver(reply); }) {
    fetch_.check_start();
}

bool VideoRewardID::handOver(const QString& reply) {
    const std::optional<NetworkConfigs> configs = decodeNetworkReply(reply, device_);
    if (configs && !device_.isDesktop()) {
        // The at() calls find all five networks, since decodeNetworkReply() fills an entry for
        // each.
        video_rewards_.createVungle(configs->at(Network::PriorityVungleNum));
        video_rewards_.createMaio(configs->at(Network::PriorityMaioNum));
        video_rewards_.createNend(configs->at(Network::PriorityNendNum));
        video_rewards_.createAdmob(configs->at(Network::PriorityAdmobNum));
        video_rewards_.createAdx(configs->at(Network::PriorityAdxNum));
    }
    // The result depends on the decoding alone: an unreadable reply gives false, a readable one
    // gives true on the desktop too.
    return configs.has_value();
}

} // namespace tobuna
