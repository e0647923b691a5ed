#pragma once

#include "play/board/MoveDir.h"

#include <vector>

namespace tobuna::test {

/// A swipe on the block in a cell, which slides it into the empty cell beside it.
struct SolutionSlide {
    PositionIndex from;
    MoveDir dir;
};

/// How to play one shipped stage from its starting board. `tobuna-stages solutions` writes these routes to
/// tests/fixtures/solutions.txt.
struct StageSolution {
    /// A shortest clear. It does not spell the secret.
    std::vector<SolutionSlide> clear;
    /// Spells the secret and goes on to a three-star clear; empty on a stage without a secret.
    std::vector<SolutionSlide> secret;

    /// Throws std::runtime_error when the fixture has no such stage.
    static StageSolution of(int stageNo);
};

} // namespace tobuna::test
