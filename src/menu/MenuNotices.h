#pragma once

#include "menu/ReviewPop.h"
#include "menu/StageProgress.h"
#include "root/SmallPop.h"

namespace tobuna {

/// The pop-ups that the stage select opens unasked: the review prompt, the news that the challenge is
/// unlocked, and the two celebrations. Each is found due in one frame step and opens in the next.
class MenuNotices {
public:
    /// The pop-ups lie in `screen` just below its depth marker `layer`.
    MenuNotices(Main& main, StageProgress& progress, Sprite& screen, const QString& layer);

    /// Moves the open pop-ups on.
    void play_loop();

    /// Asks the rules what is due. For when the screen is fully shown.
    void findDue();
    void announceChallenge() { challengeRelPopFlg_ = true; }
    void openDue();

private:
    void dispChallengeRelPop();
    void dispAllClearCompPop();
    void dispAllClearPop();
    /// Plays the clip, and keeps the music silent until its close button takes it down.
    MovieClip& celebrate(const QString& symbol);

    Main& main_;
    StageProgress& progress_;
    Sprite& screen_;
    const Sprite& layer_;

    std::shared_ptr<ReviewPop> reviewPop_;
    SmallPop challengeRelPop_;

    /// The review rule is asked once a visit, and not at all when the prompt is done with.
    bool isReviewChecked_;
    bool reviewPopFlg_ = false;
    bool challengeRelPopFlg_ = false;
    StageProgress::Celebration celebration_ = StageProgress::Celebration::None;
};

} // namespace tobuna
