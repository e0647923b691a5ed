#pragma once

#include "data_type/Pro.h"

#include <algorithm>

namespace tobuna {

// How a stage's button and its confirmation show one of Pro's stage statuses.

/// A stage that has not been played is marked as new, in place of its stars.
constexpr bool hasBeenPlayed(int status) {
    return status >= Pro::STAGE_STATUS_NOTCLEARED;
}

/// The clip "ClearLevel" shows no star on its first frame, and one more on each that follows.
constexpr int clearLevelFrameOf(int status) {
    return 1 + std::max(0, status - Pro::STAGE_STATUS_NOTCLEARED);
}

} // namespace tobuna
