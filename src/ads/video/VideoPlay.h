#pragma once

#include "platform/sdk/AdvertSdk.h"
#include "runtime/Subscription.h"

#include <functional>
#include <memory>

namespace tobuna {

class VideoNetwork;

/// How the video layer tells the rest of the app about a video.
struct VideoHooks {
    /// A video covers the app, which has to be suspended.
    std::function<void()> videoStart;
    /// The viewer followed the ad out of the app.
    std::function<void()> videoLeft;
    /// The video has closed, and the app may resume.
    std::function<void()> videoEnd;
};

/// The one video that is playing, or that played last: whose it is and who waits for its result. Every
/// network reports here, and only the one that was asked to play is heard, so a late or repeated report can
/// neither end another network's video nor decide its reward.
class VideoPlay {
public:
    using OnAdViewed = std::function<void(bool earned)>;

    explicit VideoPlay(VideoHooks hooks) : hooks_(std::move(hooks)) {}

    /// Has the network show a video. The subscription is active from then until the result has been
    /// delivered; it is inactive, and nobody is told anything, when the network fails to show one.
    [[nodiscard]] Subscription start(VideoNetwork& network, VideoMode mode, OnAdViewed onAdViewed);

    bool isVideoPlaying() const { return isVideoPlaying_; }

    /// Gives the result to whoever asked for the video. Only the first result of a play counts; it may come
    /// after the end.
    void deliver(const VideoNetwork& from, bool earned);
    void onLeftApplication(const VideoNetwork& from);
    void onAdFinished(const VideoNetwork& from);

private:
    struct Waiter : Subscription::Link {
        OnAdViewed callback;
    };

    bool isPlaying(const VideoNetwork& network) const { return isVideoPlaying_ && network_ == &network; }

    VideoHooks hooks_;
    const VideoNetwork* network_ = nullptr;
    bool isVideoPlaying_ = false;
    std::weak_ptr<Waiter> onAdViewedFunction_;
};

} // namespace tobuna
