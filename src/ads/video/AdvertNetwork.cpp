/*
 * Holds one SDK ad per mode and passes its reports on to VideoPlay. show() needs an ad that
 * create() has made; both modes share isEndView_, which each show clears and the rewarded report
 * sets.
 */
#include "ads/video/AdvertNetwork.h"

#include "platform/sdk/SdkError.h"

namespace tobuna {

void AdvertNetwork::create(const NetworkConfig& config) {
    for (const VideoMode mode : ALL_VIDEO_MODES) {
        // A mode that already has its ad is left alone when create() is called again.
        if (config[mode].hasKey() && !ads_[mode]) {
            trySdk([&] { createAd(mode, config[mode]); });
        }
    }
}

void AdvertNetwork::createAd(VideoMode mode, const ModeConfig& config) {
    sdk_.initialise(config.key);
    if (!sdk_.isSupported()) {
        return;
    }
    sdk_.setUpAdMob(config.key);
    if (!sdk_.supports(mode)) {
        return;
    }
    ads_[mode] = sdk_.createAd(mode, config.zone,
                               {.rewarded = [this] { isEndView_ = true; },
                                .leftApplication = [this, mode] { onLeftApplication(mode); },
                                .closed = [this, mode] { onClosed(mode); }});
    ads_[mode]->load();
}

void AdvertNetwork::show(VideoMode mode) {
    isEndView_ = false;
    ads_[mode]->show();
}

void AdvertNetwork::onLeftApplication(VideoMode mode) {
    // A rewarded video that is left before its reward is still there when the viewer comes back.
    if (mode == VideoMode::Interstitial || isEndView_) {
        play_.onLeftApplication(*this);
    }
}

void AdvertNetwork::onClosed(VideoMode mode) {
    // The result goes out before the end, and the next video is requested in between, ahead of
    // whatever the end hook sets off.
    play_.deliver(*this, isEndView_);
    ads_[mode]->load();
    play_.onAdFinished(*this);
}

} // namespace tobuna
