/*
 * Writes a stage's results to the saved lists and totals. One status number holds both state and
 * stars: a clear is stored as STAGE_STATUS_NOTCLEARED plus its level, and saveClear() subtracts
 * that base to get the earlier stars back.
 */
#include "play/stage/PlayProgress.h"

#include <algorithm>

namespace tobuna {

void PlayProgress::saveSecret() {
    pro_.setLastGetSecretName(pro_.getStageData(stageNo_).getSecretName());
    setEntry(keys::stageStatusesSec, Pro::SECRET_STATUS_FOUND);
    so_.flush();
    analytics_.send(QString("secretGet_stageNo_%1").arg(stageNo_));
}

void PlayProgress::saveHint() {
    setEntry(keys::stageStatusesHint, HINT_TAKEN);
    so_.flush();
}

void PlayProgress::saveClear(int level) {
    // A status below the base counts as no stars.
    const int previousLevel = std::max(entry(keys::stageStatuses) - Pro::STAGE_STATUS_NOTCLEARED, 0);
    if (level <= previousLevel) {
        return;
    }
    const bool firstClear = previousLevel == 0;
    setEntry(keys::stageStatuses, Pro::STAGE_STATUS_NOTCLEARED + level);
    // Going from 1 star to 3 adds 2.
    add(keys::starNum, level - previousLevel);
    if (firstClear) {
        add(keys::curColNum, pro_.getStageData(stageNo_).getNames().size());
    }
    so_.flush();
    if (firstClear) {
        pro_.setNewClearStageNo(stageNo_);
        analytics_.send(QString("stageNo_%1_clear").arg(stageNo_));
    }
}

void PlayProgress::saveLeaving() {
    // Any other status stays, so leaving does not undo a clear.
    if (entry(keys::stageStatuses) == Pro::STAGE_STATUS_RELEASED) {
        setEntry(keys::stageStatuses, Pro::STAGE_STATUS_NOTCLEARED);
    }
    so_.flush();
}

} // namespace tobuna
