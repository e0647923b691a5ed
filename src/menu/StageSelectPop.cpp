/*
 * Shows the status of a stage and turns either button into an answer, which is stored before
 * closing starts and announced when it ends.
 */
#include "menu/StageSelectPop.h"

#include "menu/StageStatus.h"
#include "root/Main.h"

namespace tobuna {

void StageSelectPop::setStageStatus(int status) {
    const bool played = hasBeenPlayed(status);
    child("popIn.newMark").visible = !played;
    MovieClip& clearLevel = clip("popIn.clearLevel");
    clearLevel.visible = played;
    // Any status up to not cleared gives frame 1, so the frame is valid even while the clip is
    // hidden.
    clearLevel.gotoAndStop(clearLevelFrameOf(status));
}

void StageSelectPop::finishShowPop() {
    BasePop::finishShowPop();
    main.myClickManager.addEventListener(child("popIn.noButton"), [this] { onNoButton(); });
    main.myClickManager.addEventListener(child("popIn.yesButton"), [this] { onYesButton(); });
}

void StageSelectPop::answer(bool yes, const QString& sound) {
    isYesPressedFlg_ = yes;
    main.soundMaster.playSE(sound);
    startClosePop();
}

void StageSelectPop::startClosePop() {
    BasePop::startClosePop();
    // From here on no tap can change the answer.
    main.myClickManager.removeEventListenerAll(*this);
}

void StageSelectPop::finishClosePop() {
    BasePop::finishClosePop();
    main.stage.dispatchEvent(SEL_POP_CLOSE_EVENT_NAME);
}

} // namespace tobuna
