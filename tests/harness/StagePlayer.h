#pragma once

#include "harness/Harness.h"
#include "play/PlayScene.h"
#include "support/StageSolution.h"

namespace tobuna::test {

/// Plays stages in a running game, with the harness's finger.
class StagePlayer {
public:
    explicit StagePlayer(Harness& game) : game_(game) {}

    /// Goes straight to a stage, past the menus, and waits until its board takes presses.
    void enter(int stageNo);

    /// The middle of a cell on the screen.
    QPointF placeOf(PositionIndex cell) const { return board().origin() + centerOf(cell); }

    /// Swipes, and returns in the frame in which the swipe has been judged.
    void swipe(SolutionSlide slide);
    /// Makes the slides, waiting for each to land and for a secret's show to end. Throws when one is not
    /// counted.
    void play(const std::vector<SolutionSlide>& slides);
    /// Clears the current stage with three stars, by way of its secret if asked, and waits for the pop-up.
    void solve(bool withSecret = false);

    PlayScene& scene() const { return game_.scene<PlayScene>(); }
    const BlockBoard& board() const { return scene().board(); }

private:
    Harness& game_;
};

} // namespace tobuna::test
