#pragma once

#include "ads/video/NetworkConfig.h"
#include "ads/video/VideoPlay.h"

namespace tobuna {

/// The adapter of one video network: it sets the network's SDK up, shows its videos and turns its reports
/// into a result and an end for VideoPlay. Each network has its own idea of when a reward is earned.
class VideoNetwork {
public:
    explicit VideoNetwork(VideoPlay& play) : play_(play) {}
    VideoNetwork(const VideoNetwork&) = delete;
    VideoNetwork& operator=(const VideoNetwork&) = delete;
    virtual ~VideoNetwork() = default;

    /// Sets the network up from a configuration with at least one key. When the SDK fails, it may throw
    /// SdkError; either way what was being set up is never ready.
    virtual void create(const NetworkConfig& config) = 0;

    /// Whether the network has been set up for rewarded videos.
    virtual bool isCreated() const = 0;

    /// Whether the network takes a place in the orders of this mode when the server gives it a key.
    virtual bool takesWeight(VideoMode) const { return true; }

    virtual bool isReady(VideoMode mode) const = 0;

    /// Only for a mode that is ready. Throws SdkError when the SDK fails.
    virtual void show(VideoMode mode) = 0;

protected:
    VideoPlay& play_;
};

} // namespace tobuna
