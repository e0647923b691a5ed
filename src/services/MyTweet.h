#pragma once

#include "services/TweetANE.h"
#include "services/TweetANEiOS.h"

namespace tobuna {

/// Reads the device's advertising id, which the ad units send with every page that they load.
class MyTweet {
public:
    MyTweet(NativeExtensions& extensions, Device& device)
        : device_(device.info()), tweetANE_(extensions, device), tweetANEiOS_(extensions, device.info()) {}

    /// Empty when the id cannot be had.
    QString get_ad_id();

private:
    const DeviceInfo& device_;
    TweetANE tweetANE_;
    TweetANEiOS tweetANEiOS_;
};

} // namespace tobuna
