/*
 * Adds the ad slot, the buttons and the two inner pop-ups to the base pop-up's steps. The ad is
 * prepared as the opening starts, and the buttons are connected when it ends; closing undoes both
 * before the scene hears of it through closeEventName_.
 */
#include "root/ResultPop.h"

#include "root/Main.h"

namespace tobuna {

ResultPop::ResultPop(const QString& symbol, QString closeEventName)
    : BasePop(symbol), adSlot(*this, main.adManager, main.ad_rectan_600),
      sharePop(child("subPops"), [this] { return shareContent(); }), lineFriendPop(child("subPops")),
      closeEventName_(std::move(closeEventName)) {
    y = FULL_SCREEN_Y;
}

void ResultPop::startShowPop() {
    BasePop::startShowPop();
    adSlot.prepare();
}

void ResultPop::finishShowPop() {
    BasePop::finishShowPop();
    addButton("uiset.retryButton", [this] { onRetryButton(); });
    addButton("uiset.shareButton", [this] { onShareButton(); });
    addButton("uiset.lineButton", [this] { onLineButton(); });
}

void ResultPop::startClosePop() {
    // Sets the status itself instead of calling the base method, as no closing animation is to
    // play.
    animationStatus = PopAnimationStatus::CLOSING;
    main.myClickManager.removeEventListenerAll(child("uiset"));
    adSlot.stop();
}

void ResultPop::finishClosePop() {
    BasePop::finishClosePop();
    adSlot.removeFallback();
    main.stage.dispatchEvent(closeEventName_);
}

void ResultPop::addButton(const QString& path, MyClickManager::ClickHandler onClick) {
    Sprite& button = child(path);
    button.inputAsWhole = true;
    main.myClickManager.addEventListener(button, std::move(onClick));
}

bool ResultPop::hideClosedPops() {
    // Both loops must run in each call; joining the calls directly with || would skip the share
    // pop-up's step whenever the LINE pop-up has just closed.
    const bool lineClosed = lineFriendPop.play_loop();
    const bool shareClosed = sharePop.play_loop();
    return lineClosed || shareClosed;
}

void ResultPop::onShareButton() {
    sharePop.open();
    adSlot.stop();
}

void ResultPop::onLineButton() {
    lineFriendPop.open();
    adSlot.stop();
}

} // namespace tobuna
