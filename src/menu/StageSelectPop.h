#pragma once

#include "root/BasePop.h"
#include "root/DigitDisplay.h"

namespace tobuna {

/// Asks whether to play the stage that was tapped, and shows its number, its stars and its difficulty. The
/// opener fills it before each showing and reads the answer when the close event comes.
class StageSelectPop final : public BasePop {
public:
    static constexpr const char* SEL_POP_CLOSE_EVENT_NAME = "SEL_POP_CLOSE_EVENT";

    StageSelectPop() : BasePop("StageSelectPop"), stageNo_(clip("popIn.stageNo")) {}

    void setStageNo(int stageNo) { stageNo_.show(stageNo); }
    /// One of Pro's stage statuses.
    void setStageStatus(int status);
    /// From 1 to 4.
    void setStageLevel(int level) { clip("popIn.stageLvel").gotoAndStop(level); }

    /// The answer given last.
    bool isYesPressed() const { return isYesPressedFlg_; }

    void finishShowPop() override;
    void startClosePop() override;
    void finishClosePop() override;

private:
    void onNoButton() { answer(false, "SE_Btn_Off"); }
    void onYesButton() { answer(true, "SE_Btn_On"); }
    void answer(bool yes, const QString& sound);

    DigitDisplay stageNo_;
    bool isYesPressedFlg_ = false;
};

} // namespace tobuna
