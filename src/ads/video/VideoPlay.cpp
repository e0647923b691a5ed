/*
 * Starts a video and filters the networks' reports by comparing the sender with network_. The
 * subscription owns the waiter and this class holds it weakly, so dropping the subscription
 * discards the result.
 */
#include "ads/video/VideoPlay.h"

#include "ads/video/VideoNetwork.h"
#include "platform/sdk/SdkError.h"

namespace tobuna {

Subscription VideoPlay::start(VideoNetwork& network, VideoMode mode, OnAdViewed onAdViewed) {
    if (!trySdk([&] { network.show(mode); })) {
        return {};
    }
    auto waiter = std::make_shared<Waiter>();
    waiter->callback = std::move(onAdViewed);
    onAdViewedFunction_ = waiter;
    network_ = &network;
    isVideoPlaying_ = true;
    hooks_.videoStart();
    return Subscription(std::move(waiter));
}

void VideoPlay::deliver(const VideoNetwork& from, bool earned) {
    const auto waiter = onAdViewedFunction_.lock();
    // The waiter is marked inactive before its callback runs, so a callback that leads to another
    // report is not called twice.
    if (network_ == &from && waiter && std::exchange(waiter->active, false)) {
        waiter->callback(earned);
    }
}

void VideoPlay::onLeftApplication(const VideoNetwork& from) {
    if (isPlaying(from)) {
        hooks_.videoLeft();
    }
}

void VideoPlay::onAdFinished(const VideoNetwork& from) {
    if (isPlaying(from)) {
        isVideoPlaying_ = false;
        hooks_.videoEnd();
    }
}

} // namespace tobuna
