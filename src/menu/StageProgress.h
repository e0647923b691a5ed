#pragma once

#include "core/store/MySqlLite.h"
#include "menu/Pages.h"

namespace tobuna {

/// The saved progress as the stage select sees it, and the rules by which that screen changes it: the page
/// that it opens on, the release of pages and of the challenge, and which celebration is due. One serves one
/// visit of the screen.
class StageProgress {
public:
    enum class Celebration { None, AllClear, AllClearComp };

    static constexpr int PAGE_STAT_UNRELEASED = 0;
    static constexpr int PAGE_STAT_RELEASED = 1;
    /// Releasing this page releases the challenge.
    static constexpr int CHALLENGE_PAGE = 3;

    /// Creates the keys that are missing. The first visit of a run moves on to the highest released page.
    StageProgress(MySqlLite& so, Pro& pro);

    int curPageNo() const { return so_.data.get(keys::curSelectPage); }
    /// The new page reaches the file with the next flush of anyone.
    void turnPage(PageTurn turn) { so_.data.set(keys::curSelectPage, pageBeside(curPageNo(), turn)); }

    bool isReleased(int pageNo) const;
    /// The page is locked, and every stage of the page before it is cleared.
    bool canRelease(int pageNo) const;
    /// Saves the page, its stages and, for CHALLENGE_PAGE, the challenge in one flush.
    void release(int pageNo);

    /// One of Pro's stage statuses.
    int status(int stageNo) const { return so_.data.get(keys::stageStatuses, stageNo - 1); }
    bool isCleared(int stageNo) const { return Pro::isCleared(status(stageNo)); }
    bool hasSecret(int stageNo) const { return !pro_.getStageData(stageNo).getSecretName().isEmpty(); }
    bool isSecretFound(int stageNo) const;
    /// The share of the secrets that have been found, rounded down.
    int secretPercent() const { return secretNum_ == 0 ? 0 : secretCompNum_ * 100 / secretNum_; }

    /// The celebration that is due, if any, which is saved as shown: each comes once in a saved game's life.
    Celebration takeCelebration();

private:
    void openOnHighestPage();
    void countCompletion();

    MySqlLite& so_;
    const Pro& pro_;
    bool allCompFlg_ = true;
    bool allFullCompFlg_ = true;
    int secretNum_ = 0;
    int secretCompNum_ = 0;
};

} // namespace tobuna
