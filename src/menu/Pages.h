#pragma once

#include "data_type/Pro.h"

namespace tobuna {

// The stage select's pages count from 0 and form a ring; stages count from 1.

inline constexpr int MAX_STAGE_NUM_BY_PAGE = 4;
inline constexpr int MAX_PAGE_NUM = (Pro::STAGE_DATA_NUM + MAX_STAGE_NUM_BY_PAGE - 1) / MAX_STAGE_NUM_BY_PAGE;
inline constexpr double PAGE_WIDTH = 640;

enum class PageTurn { Previous = -1, Next = 1 };

constexpr int pageBeside(int pageNo, PageTurn side) {
    return (pageNo + static_cast<int>(side) + MAX_PAGE_NUM) % MAX_PAGE_NUM;
}

constexpr int pageOfStage(int stageNo) {
    return (stageNo - 1) / MAX_STAGE_NUM_BY_PAGE;
}

constexpr int firstStageOf(int pageNo) {
    return pageNo * MAX_STAGE_NUM_BY_PAGE + 1;
}

constexpr int lastStageOf(int pageNo) {
    return (pageNo + 1) * MAX_STAGE_NUM_BY_PAGE;
}

} // namespace tobuna
