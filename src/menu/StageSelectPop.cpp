#include "menu/StageSelectPop.h"

#include "root/Main.h"

namespace tobuna {

void StageSelectPop::setStageStatus(int status) {
    const bool played = status > Pro::STAGE_STATUS_RELEASED;
    child("popIn.newMark").visible = !played;
    MovieClip& clearLevel = clip("popIn.clearLevel");
    clearLevel.visible = played;
    clearLevel.gotoAndStop(status - 1);
}

void StageSelectPop::finishShowPop() {
    BasePop::finishShowPop();
    main.myClickManager.addEventListener(child("popIn.noButton"), [this] { answer(false); });
    main.myClickManager.addEventListener(child("popIn.yesButton"), [this] { answer(true); });
}

void StageSelectPop::answer(bool yes) {
    isYesPressedFlg_ = yes;
    main.soundMaster.playSE(yes ? "SE_Btn_On" : "SE_Btn_Off");
    startClosePop();
}

void StageSelectPop::startClosePop() {
    BasePop::startClosePop();
    main.myClickManager.removeEventListenerAll(*this);
}

void StageSelectPop::finishClosePop() {
    BasePop::finishClosePop();
    main.stage.dispatchEvent(SEL_POP_CLOSE_EVENT_NAME);
}

} // namespace tobuna
