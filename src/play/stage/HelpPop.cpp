/*
 * Runs the hint pop-up's opening and closing, and reports a press on a hint as a stage event. The
 * close button is wired as the opening starts, the hints only once it has finished.
 * startClosePop() takes the listeners off, so each opening has to wire them again.
 */
#include "play/stage/HelpPop.h"

#include "root/Main.h"

namespace tobuna {

HelpPop::HelpPop() : BasePop("HelpPop") {}

void HelpPop::play_loop() {
    // Steps back one frame a call; from frame 1 on the base class takes over again.
    if (animationStatus == PopAnimationStatus::CLOSING && currentFrame() > 1) {
        prevFrame();
    } else {
        BasePop::play_loop();
    }
}

void HelpPop::startShowPop() {
    // Frame 1 stops the clip, which must not cut the opening short.
    gotoAndStop(1);
    play();
    visible = true;
    animationStatus = PopAnimationStatus::SHOWING;
    main.myClickManager.addEventListener(child("closeButton"), [this] { startClosePop(); });
}

void HelpPop::finishShowPop() {
    BasePop::finishShowPop();
    if (hint1Enable_) {
        wireHint(LETTERS_HINT);
    }
    wireHint(SWAP_HINT);
}

void HelpPop::startClosePop() {
    stop();
    animationStatus = PopAnimationStatus::CLOSING;
    main.myClickManager.removeEventListenerAll(*this);
}

void HelpPop::finishClosePop() {
    BasePop::finishClosePop();
    main.stage.dispatchEvent(HELP_CLOSE_EVENT_NAME);
}

void HelpPop::setHint1Enable(bool isEnable) {
    constexpr double DIMMED = 0.2;
    hint1Enable_ = isEnable;
    hintButton(LETTERS_HINT).alpha = isEnable ? 1 : DIMMED;
}

Sprite& HelpPop::hintButton(int hintNo) const {
    return child(QString("hint%1.hintButton").arg(hintNo));
}

void HelpPop::wireHint(int hintNo) {
    Sprite& button = hintButton(hintNo);
    button.inputAsWhole = true;
    main.myClickManager.addEventListener(button, [this](const PointerEvent& event) { onHintButton(event); });
    main.myClickManager.setKey(button, HINT_BUTTON_KEY_BASE + hintNo);
}

void HelpPop::onHintButton(const PointerEvent& event) {
    // The key carries the hint's number, as in 502 - 500 = 2. It is stored before the event goes
    // out, so that a listener can already ask for it.
    pressedHint_ = main.myClickManager.getKey(event) - HINT_BUTTON_KEY_BASE;
    main.stage.dispatchEvent(HELP_AD_EVENT_NAME);
    main.soundMaster.playSE("SE_Btn_On");
}

} // namespace tobuna
