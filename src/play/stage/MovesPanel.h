#pragma once

#include "play/board/StageRules.h"
#include "root/DigitDisplay.h"

namespace tobuna {

/// The move counter, and the gauge whose third star and then second star drain as the moves are used.
class MovesPanel {
public:
    /// Shows no moves.
    MovesPanel(const MovieClip& scene, const StageRules& rules);

    void updateMovesText(int movesTotal) const;

private:
    DigitDisplay movesCnt_;
    Sprite& movesStar_;
    StageRules rules_;
};

} // namespace tobuna
