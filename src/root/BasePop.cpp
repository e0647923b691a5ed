/*
 * Runs opening and closing as a small state machine. A start call plays a label and sets the
 * status, and play_loop() calls the matching finish once the clip has stopped. Both finishes
 * return to WAIT, so a finish is not repeated in later frames.
 */
#include "root/BasePop.h"

#include "root/Main.h"

namespace tobuna {

BasePop::BasePop(const QString& symbol)
    : MovieClip(Main::getInstance().stage.library(), symbol), main(Main::getInstance()) {
    visible = false;
}

void BasePop::play_loop() {
    if (!isAnimation() || isPlaying()) {
        return;
    }
    if (animationStatus == PopAnimationStatus::SHOWING) {
        finishShowPop();
    } else {
        finishClosePop();
    }
}

void BasePop::startShowPop() {
    visible = true;
    gotoAndPlay("showPop");
    animationStatus = PopAnimationStatus::SHOWING;
}

void BasePop::finishShowPop() {
    animationStatus = PopAnimationStatus::WAIT;
}

void BasePop::startClosePop() {
    gotoAndPlay("closePop");
    animationStatus = PopAnimationStatus::CLOSING;
}

void BasePop::finishClosePop() {
    animationStatus = PopAnimationStatus::WAIT;
    visible = false;
}

} // namespace tobuna
