#pragma once

#include "harness/ChallengePlayer.h"
#include "harness/monkey/Dice.h"
#include "harness/monkey/StageGuide.h"
#include "harness/monkey/Tally.h"

namespace tobuna::test {

/// The monkey's finger. A gesture waits for nothing to be ready or to end, so the next one may fall in the
/// same frame or in the middle of whatever this one started.
class Paw {
public:
    Paw(Harness& game, Dice& dice, Tally& tally) : game_(game), dice_(dice), tally_(tally) {}

    /// Something that takes input, mostly a button.
    void tapTarget();
    void tapAnywhere();
    /// Presses, and stays down through whatever comes before the next gesture.
    void hold();
    void drag();
    /// Any way from any cell; off the board, a drag.
    void swipe();
    /// What a good player would do: the right slide, a button that leads on, or nothing for a moment.
    void playWell();
    void letGo();

    /// After every input, so that a stray slide can be taken back.
    void watchBoard();

private:
    void pressOnward();
    std::optional<SolutionSlide> bestSlide();

    QPointF anywhere();
    QPointF someTarget();
    /// The middle of any of these that is within reach.
    std::optional<QPointF> placeOfOne(std::vector<const Sprite*> targets);
    PositionIndex someCell(const BlockBoard& board);

    void press(QPointF point);
    void tap(QPointF point);
    void stroke(QPointF from, QPointF to);
    void slide(const BlockBoard& board, SolutionSlide way);

    Harness& game_;
    Dice& dice_;
    Tally& tally_;
    /// It also checks the challenge's board in every frame.
    ChallengePlayer challengePlayer_{game_};
    std::optional<StageGuide> guide_;
    std::weak_ptr<const DisplayObject> guidedScene_;
    std::optional<SolutionSlide> guidedSlide_;
    bool down_ = false;
};

} // namespace tobuna::test
