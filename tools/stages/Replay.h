#pragma once

#include "data_type/StageItemData.h"
#include "play/board/LetterGrid.h"
#include "stages/Route.h"

#include <optional>

namespace tobuna::stages {

/// What happens when a route is played on a stage whose secret is not yet found. Moves count from 1.
struct Replay {
    /// The board after the last move that was played.
    LetterGrid board;
    /// The move during which the secret was read.
    std::optional<int> secretAt;
    /// The move that cleared the stage.
    std::optional<int> clearAt;

    /// Runs the checks that the game runs, at the start of each slide and at its landing. Stops at the clear,
    /// and before a move that cannot be made.
    static Replay of(const StageItemData& stage, const LetterGrid& start, const Route& route);
};

} // namespace tobuna::stages
