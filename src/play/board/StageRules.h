#pragma once

#include <array>

namespace tobuna {

/// The size of a stage's board and what its moves are worth.
struct StageRules {
    static constexpr int MAX_STARS = 3;

    /// Columns and rows alike.
    int side;
    /// From this many moves on the star gauge is no longer redrawn. It never ends play.
    int movesMax;
    /// The most moves that still earn three stars, and two.
    std::array<int, 2> clearLevelThre;

    /// From a stage record's grid code. Every code but that of 4x4 is played as 3x3.
    static StageRules of(int troutType, int stageNo);

    /// The stars, 1 to 3, of a clear in that many moves.
    int clearLevel(int movesTotal) const;
};

} // namespace tobuna
