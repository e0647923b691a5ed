/*
 * Runs a pop-up whose frames serve as pages: the question, the store offer and the thanks. A tap
 * on an answer only records the page wanted; the frame step turns to it once no animation runs,
 * and wires that page's buttons. The end of closing is announced on the stage.
 */
#include "menu/ReviewPop.h"

#include "core/MyUtil.h"
#include "root/Main.h"

namespace tobuna {

void ReviewPop::startShowPop() {
    BasePop::startShowPop();
    popObj_.gotoAndStop("選択");
}

void ReviewPop::finishShowPop() {
    BasePop::finishShowPop();
    wire("goodButton", [this] { requestPage(Page::Lead); });
    wire("normalButton", [this] { requestPage(Page::Thanks); });
    wire("badButton", [this] { requestPage(Page::Thanks); });
}

void ReviewPop::play_loop() {
    if (isAnimation()) {
        // Taking the request empties it, so each is served once; of two within one frame the later
        // wins.
        BasePop::play_loop();
    } else if (const auto page = std::exchange(nextPage_, std::nullopt)) {
        showPage(*page);
    }
}

void ReviewPop::wire(const QString& button, MyClickManager::ClickHandler onClick) {
    main.myClickManager.addEventListener(popObj_.child("uiSet." + button), std::move(onClick));
}

void ReviewPop::requestPage(Page page) {
    main.soundMaster.playSE("SE_Btn_On");
    nextPage_ = page;
}

void ReviewPop::showPage(Page page) {
    // The old page's buttons must stop answering before the next page wires its own.
    main.myClickManager.removeEventListenerAll(*this);
    if (page == Page::Lead) {
        popObj_.gotoAndStop("誘導");
        wire("reviewButton", [this] { onReviewButton(); });
        wire("cancelButton", [this] { onCloseButton(); });
    } else {
        popObj_.gotoAndStop("お礼");
        wire("closeButton", [this] { onCloseButton(); });
        // Saved here already, so quitting before the pop-up closes still counts as done.
        saveAsDone();
    }
}

void ReviewPop::onReviewButton() {
    requestPage(Page::Thanks);
    MyUtil::_review(main.platform.device, main.settings);
}

void ReviewPop::onCloseButton() {
    main.soundMaster.playSE("SE_Btn_Off");
    startClosePop();
}

void ReviewPop::startClosePop() {
    animationStatus = PopAnimationStatus::CLOSING;
    gotoAndPlay("startClose");
    main.myClickManager.removeEventListenerAll(*this);
}

void ReviewPop::finishClosePop() {
    BasePop::finishClosePop();
    main.stage.dispatchEvent(REVIEW_CLOSE_EVENT_NAME);
    // Needed for the cancel button, whose way out skips the thanks.
    saveAsDone();
}

void ReviewPop::saveAsDone() {
    main.so.data.set(keys::review, 1);
    main.so.flush();
}

} // namespace tobuna
