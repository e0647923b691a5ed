/*
 * Picks a stage's fixed rules from its grid code and number, and turns a count of moves into
 * stars.
 */
#include "play/board/StageRules.h"

#include "data_type/StageItemData.h"

#include <algorithm>

namespace tobuna {
namespace {

constexpr StageRules SMALL_BOARD_RULES{3, 50, {30, 40}};
constexpr StageRules LARGE_BOARD_RULES{4, 99, {50, 80}};
constexpr StageRules LAST_PAGE_RULES{4, 120, {80, 100}};
constexpr int FIRST_STAGE_OF_LAST_PAGE = 49;

} // namespace

StageRules StageRules::of(int troutType, int stageNo) {
    if (troutType != StageItemData::TEST_PAT_4X4) {
        return SMALL_BOARD_RULES;
    }
    return stageNo < FIRST_STAGE_OF_LAST_PAGE ? LARGE_BOARD_RULES : LAST_PAGE_RULES;
}

int StageRules::clearLevel(int movesTotal) const {
    // Each limit exceeded costs a star: with {30, 40}, 30 moves give 3, 31 give 2 and 41 give 1.
    const auto passed = std::ranges::count_if(clearLevelThre, [&](int limit) { return movesTotal > limit; });
    return MAX_STARS - static_cast<int>(passed);
}

} // namespace tobuna
