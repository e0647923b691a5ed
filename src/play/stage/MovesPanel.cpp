#include "play/stage/MovesPanel.h"

namespace tobuna {
namespace {

/// How much is left of a star that is full up to `full` moves and empty from `empty` on.
double starFill(int moves, int full, int empty) {
    return std::clamp(static_cast<double>(empty - moves) / (empty - full), 0.0, 1.0);
}

} // namespace

MovesPanel::MovesPanel(const MovieClip& scene, const StageRules& rules)
    : movesCnt_(scene.clip("movesCnt")), movesStar_(scene.child("movesStar")), rules_(rules) {
    updateMovesText(0);
}

void MovesPanel::updateMovesText(int movesTotal) const {
    movesCnt_.show(movesTotal);
    if (movesTotal < rules_.movesMax) {
        const auto [threeStars, twoStars] = rules_.clearLevelThre;
        movesStar_.child<DisplayObject>("star3.starMask").scaleX = starFill(movesTotal, 0, threeStars);
        movesStar_.child<DisplayObject>("star2.starMask").scaleX = starFill(movesTotal, threeStars, twoStars);
    }
}

} // namespace tobuna
