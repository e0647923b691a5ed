/*
 * Reads progress from the save and writes back the changes that a visit brings. Construction fills
 * in missing keys, picks the page on a first visit and then counts cleared stages and found
 * secrets once. Celebrations and the percentage rest on that count, while queries about single
 * pages and stages read the save afresh. Stages count from 1 but their lists from 0, hence the
 * stageNo - 1 on access.
 */
#include "menu/StageProgress.h"

namespace tobuna {

StageProgress::StageProgress(MySqlLite& so, Pro& pro) : so_(so), pro_(pro) {
    const bool created = so_.data.create(keys::stPageStats, keys::curColNum, keys::maxColNum, keys::starNum,
                                         keys::curSelectPage, keys::stageStatuses, keys::stageStatusesSec,
                                         keys::stageStatusesHint);
    const bool firstVisit = pro.getIsFirstTitleScene();
    if (firstVisit) {
        openOnHighestPage();
        pro.setIsFirstTitleScene(false);
    }
    if (created || firstVisit) {
        so_.flush();
    }
    countCompletion();
}

// The last released page found wins, even past a locked one: from page 0 with 1 and 3 released it
// ends on 3. It never moves back.
void StageProgress::openOnHighestPage() {
    for (int pageNo = curPageNo() + 1; pageNo < MAX_PAGE_NUM; ++pageNo) {
        if (isReleased(pageNo)) {
            so_.data.set(keys::curSelectPage, pageNo);
        }
    }
}

// The flags start true and the counts at 0, so a second call would count the secrets twice.
void StageProgress::countCompletion() {
    for (int stageNo = 1; stageNo <= pro_.getStageDataNum(); ++stageNo) {
        allCompFlg_ = allCompFlg_ && isCleared(stageNo);
        allFullCompFlg_ = allFullCompFlg_ && status(stageNo) == Pro::STAGE_STATUS_CLEARED_3;
        if (hasSecret(stageNo)) {
            ++secretNum_;
            secretCompNum_ += isSecretFound(stageNo) ? 1 : 0;
        }
    }
}

bool StageProgress::isReleased(int pageNo) const {
    return so_.data.get(keys::stPageStats, pageNo) != PAGE_STAT_UNRELEASED;
}

bool StageProgress::canRelease(int pageNo) const {
    if (isReleased(pageNo)) {
        return false;
    }
    // For page 1 this asks for stages 1 to 4.
    for (int stageNo = firstStageOf(pageNo - 1); stageNo < firstStageOf(pageNo); ++stageNo) {
        if (!isCleared(stageNo)) {
            return false;
        }
    }
    return true;
}

void StageProgress::release(int pageNo) {
    so_.data.set(keys::stPageStats, pageNo, PAGE_STAT_RELEASED);
    for (int stageNo = firstStageOf(pageNo); stageNo <= lastStageOf(pageNo); ++stageNo) {
        // A save that has lost its page list must not lose its stars as the pages open again.
        so_.data.set(keys::stageStatuses, stageNo - 1, std::max(status(stageNo), Pro::STAGE_STATUS_RELEASED));
    }
    if (pageNo == CHALLENGE_PAGE) {
        so_.data.set(keys::challengeReleased, true);
    }
    so_.flush();
}

bool StageProgress::isSecretFound(int stageNo) const {
    return so_.data.get(keys::stageStatusesSec, stageNo - 1) == Pro::SECRET_STATUS_FOUND;
}

StageProgress::Celebration StageProgress::takeCelebration() {
    const bool complete = allFullCompFlg_ && secretCompNum_ == secretNum_ && !so_.data.get(keys::compFlg2);
    // Full completion, if not yet celebrated, takes precedence over the plain one.
    if (!complete && (!allCompFlg_ || so_.data.get(keys::compFlg1))) {
        return Celebration::None;
    }
    // Set for full completion too, or the lesser celebration would follow on a later call.
    so_.data.set(keys::compFlg1, true);
    if (complete) {
        so_.data.set(keys::compFlg2, true);
    }
    so_.flush();
    return complete ? Celebration::AllClearComp : Celebration::AllClear;
}

} // namespace tobuna
