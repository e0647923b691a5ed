#pragma once

#include "play/board/LetterGrid.h"
#include "play/board/WordRules.h"
#include "play/board/WordRun.h"

#include <optional>
#include <vector>

namespace tobuna {

/// What one check reads on a board.
struct Recognition {
    /// The names to mark or to take, in the order they were read. No two share a block.
    std::vector<WordRun> names;
    /// The secret word. It stops the check, so with it there are no names and nothing is marked.
    std::optional<WordRun> secret;
    /// Every letter block is in one of the names or is the ignored one. With no cell ignored, that is a
    /// clear.
    bool allMarked = false;
};

/// Reads a board. Words run rightward or downward and a block serves one word only, so the board is scanned
/// from each of its corners, names being claimed as they are met, and the earliest scan that reads the most
/// names wins. No word may use ignorePos, the cell of a block that is sliding.
Recognition recognise(const LetterGrid& grid, const WordRules& rules,
                      std::optional<PositionIndex> ignorePos = std::nullopt);

} // namespace tobuna
