/*
 * Plays through one SDK session; the finished and clicked reports write isMaioEndView_, and the
 * close hands it to VideoPlay ahead of the end.
 */
#include "ads/video/MaioNetwork.h"

namespace tobuna {

void MaioNetwork::create(const NetworkConfig& config) {
    if (config.rewarded.hasKey()) {
        zones_.rewarded = config.rewarded.zone;
        session_ = sdk_.start(config.rewarded.key);
    }
    // Without a rewarded key session_ stays null, and isReady() answers false.
    isMaioCreated_ = true;
}

void MaioNetwork::show(VideoMode mode) {
    isMaioEndView_ = false;
    session_->show(zones_[mode], {.finished = [this](bool skipped) { isMaioEndView_ = !skipped; },
                                  .clicked = [this] { isMaioEndView_ = true; },
                                  .closed = [this] { onMaioCloseAd(); }});
}

void MaioNetwork::onMaioCloseAd() {
    play_.deliver(*this, isMaioEndView_);
    play_.onAdFinished(*this);
}

} // namespace tobuna
