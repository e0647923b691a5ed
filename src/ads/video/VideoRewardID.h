#pragma once

#include "ads/video/NetworkConfig.h"
#include "core/Settings.h"
#include "platform/DeviceInfo.h"
#include "platform/Random.h"
#include "services/RetryingFetch.h"

namespace tobuna {

class VideoRewardsPlus;

/// Fetches the video networks' keys and weights from the app server, from its construction until it has a
/// reply, and has the video layer set the networks up. Nothing is kept between runs, and the desktop build
/// sets up no network.
class VideoRewardID {
public:
    VideoRewardID(VideoRewardsPlus& video_rewards, const FetchContext& context, const Settings& settings,
                  const DeviceInfo& device, Random& random);

    /// For every resume: takes up a retry that a suspension held back.
    void _fukki() { fetch_._fukki(); }

private:
    bool handOver(const QString& reply);

    VideoRewardsPlus& video_rewards_;
    const DeviceInfo& device_;
    RetryingFetch fetch_;
};

} // namespace tobuna
