#pragma once

#include "root/LineFriendPop.h"
#include "runtime/clip/MovieClip.h"

namespace tobuna {

class Main;

/// The title screen: the way to the stage select and, once it is released, to the challenge; sharing, the
/// LINE pop-up and the privacy page. Its scene calls the frame step and reads the start flag.
class TitleMC final : public MovieClip {
public:
    /// Creates the challenge's top ten when it is missing.
    explicit TitleMC(Main& main);

    void _start();
    void play_loop();

    /// Offers the challenge if it has been released, and makes room for its button.
    void setChallengeStat();

    /// The start button has been pressed.
    bool getToStageSelectFlg() const { return toStageSelectFlg_; }
    void resetToStageSelectFlg() { toStageSelectFlg_ = false; }

private:
    void showBestScore();
    void layOutButtons();

    void onStartButton();
    void onChallengeButton();
    void onShareButton();
    void onLineButton() { dispLinePopFlg_ = true; }
    void onPolicyButton();

    Main& main_;
    LineFriendPop lineFriendPop_;
    bool toStageSelectFlg_ = false;
    bool dispLinePopFlg_ = false;
};

} // namespace tobuna
