/*
 * Compares a save with what it held at the last look and throws at the first rule it breaks. Five
 * lists and one flag are checked entry by entry against remembered copies, which a passing look
 * replaces. Once the stage data is there, the stars, animals and open pages are worked out again
 * from the stage statuses and held against the stored totals.
 */
#include "harness/monkey/SaveWatch.h"

#include "menu/Pages.h"

#include <stdexcept>

namespace tobuna::test {
namespace {

void requireOfSave(bool holds, const char* fault) {
    if (!holds) {
        throw std::runtime_error(fault);
    }
}

void checkTotals(const SavedData& saved, const Pro& model) {
    const std::vector<int> statuses = saved.get(keys::stageStatuses);
    const std::vector<int> pages = saved.get(keys::stPageStats);
    int stars = 0;
    qsizetype names = 0;
    for (int stageNo = 1; stageNo <= std::ssize(statuses); ++stageNo) {
        const int status = statuses[stageNo - 1];
        const int page = pageOfStage(stageNo);
        requireOfSave(pages[page] == 1 || status <= Pro::STAGE_STATUS_RELEASED, "a closed page was played");
        if (status >= Pro::STAGE_STATUS_CLEARED_1) {
            stars += status - Pro::STAGE_STATUS_NOTCLEARED;
            names += model.getStageData(stageNo).getNames().size();
        } else {
            // One stage short of cleared keeps the next page shut. The last page has no next one,
            // and the first test keeps the index in range.
            requireOfSave(page + 1 == MAX_PAGE_NUM || pages[page + 1] == 0, "a page opened too early");
        }
    }
    requireOfSave(saved.get(keys::starNum) == stars, "the star total is not that of the stages");
    requireOfSave(saved.get(keys::curColNum) == names, "the animal total is not that of the stages");
    requireOfSave(std::ranges::is_sorted(saved.get(keys::challengeScores), std::greater()),
                  "the top ten is out of order");
}

} // namespace

void SaveWatch::check(const SavedData& saved, const Pro& model) {
    // Scores can be held to this by rank too: adding 40 to 50, 30, 10 gives 50, 40, 30, and no
    // rank falls.
    for (const ListKey& key : {keys::stageStatuses, keys::stageStatusesSec, keys::stageStatusesHint,
                               keys::stPageStats, keys::challengeScores}) {
        checkNeverLower(key.name, saved.get(key));
    }
    checkNeverLower(keys::challengeReleased.name, {saved.get(keys::challengeReleased)});
    // The stage files are parsed only when the first scene is built.
    if (!model.getAllStageData().empty()) {
        checkTotals(saved, model);
    }
}

void SaveWatch::checkNeverLower(const QString& name, std::vector<int> values) {
    std::vector<int>& last = lastSeen_[name];
    // Empty on the first look at a key, so that look passes and just records.
    for (std::size_t index = 0; index < last.size(); ++index) {
        if (values[index] < last[index]) {
            const QString fault = "%1[%2] went down from %3 to %4";
            throw std::runtime_error(
                fault.arg(name).arg(index).arg(last[index]).arg(values[index]).toStdString());
        }
    }
    last = std::move(values);
}

} // namespace tobuna::test
