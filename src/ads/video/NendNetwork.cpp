/*
 * Sets up a single rewarded video, and after each close delivers whether it was completed, loads
 * the next and then reports the end.
 */
#include "ads/video/NendNetwork.h"

namespace tobuna {

void NendNetwork::create(const NetworkConfig& config) {
    if (!config.rewarded.hasKey()) {
        return;
    }
    nendVideo_ = sdk_.createRewarded(
        config.rewarded.zone, config.rewarded.key,
        {.completed = [this] { isNendEndView_ = true; }, .closed = [this] { onNendCloseAd(); }});
    nendVideo_->load();
}

bool NendNetwork::isReady(VideoMode mode) const {
    return mode == VideoMode::Rewarded && nendVideo_ && nendVideo_->isReady();
}

void NendNetwork::show(VideoMode) {
    // Cleared before the SDK call, so that one play's completion does not count for the next.
    isNendEndView_ = false;
    nendVideo_->show();
}

void NendNetwork::onNendCloseAd() {
    play_.deliver(*this, isNendEndView_);
    nendVideo_->load();
    play_.onAdFinished(*this);
}

} // namespace tobuna
