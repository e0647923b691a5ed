#pragma once

#include "root/ResultPop.h"

namespace tobuna {

/// Ends a cleared stage: the stars earned, the animals with their names, and the ad or the cleared board. The
/// scene calls the three setters and then startShowPop(); the buttons change the scene themselves.
class StageClearPop final : public ResultPop {
public:
    static constexpr auto CLR_POP_CLOSE_EVENT_NAME = "CLR_POP_CLOSE_EVENT";

    StageClearPop();

    /// The picture of the cleared board.
    void setClearImage(PicturePtr picture);
    /// The stars earned, 1 to 3.
    void setClearLevel(int level);
    /// The stage's names, from left to right. There are slots for four.
    void setSamples(const QStringList& names);

    void play_loop() override;
    void finishShowPop() override;

    bool GetToSelectFlg() const { return toStageSelectFlg_; }

private:
    ShareContent shareContent() const override;
    void onRetryButton() override;
    void onToSelectButton();
    void showAD();

    PicturePtr clearImage_;
    PicturePtr sampleStrip_;
    int level_ = 0;
    bool adShown_ = false;
    bool toStageSelectFlg_ = false;
};

} // namespace tobuna
