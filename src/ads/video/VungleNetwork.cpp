/*
 * Plays videos through one Vungle session and turns its two callbacks into a verdict for play_.
 * Both modes share that session, so show notes the mode for the callback at the end.
 */
#include "ads/video/VungleNetwork.h"

namespace tobuna {

namespace {

constexpr double SHARE_TO_WATCH = 0.8;

DialogText stopDialog() {
    return {.titleText = "動画を停止しますか？",
            .bodyText = "動画を最後まで見ずに停止すると、報酬がもらえないことがあります。よろしいですか？",
            .cancelText = "停止する",
            .continueText = "視聴を続ける"};
}

} // namespace

void VungleNetwork::create(const NetworkConfig& config) {
    // One key serves both modes, and the rewarded one is preferred when both are given.
    const QString& key = config.rewarded.hasKey() ? config.rewarded.key : config.interstitial.key;
    session_ =
        sdk_.start(key, {.autoRotates = autoRotates_, .stopDialog = stopDialog()},
                   {.viewed = [this](double watched, double length) { checkViewedComplete(watched, length); },
                    .finished = [this](bool clicked) { onVungleAdFinished(clicked); }});
}

void VungleNetwork::show(VideoMode mode) {
    playDotti_ = mode;
    session_->play({.incentivised = true, .backButtonAtOnce = false});
}

void VungleNetwork::checkViewedComplete(double watched, double length) {
    // A length of zero would divide by zero, so any watching counts then. Otherwise 24 of 30
    // seconds is exactly 0.8 and fails, while 25 passes.
    play_.deliver(*this, length == 0 ? watched > 0 : watched / length > SHARE_TO_WATCH);
}

void VungleNetwork::onVungleAdFinished(bool clicked) {
    if (clicked) {
        play_.deliver(*this, playDotti_ == VideoMode::Rewarded);
    }
    play_.onAdFinished(*this);
}

} // namespace tobuna
