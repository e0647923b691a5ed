#pragma once

#include "challenge/ChallengeScene.h"
#include "harness/Harness.h"
#include "support/StageSolution.h"

#include <deque>

namespace tobuna::test {

/// Plays the challenge with swipes, faster than the clock runs down. While it lives it takes the harness's
/// afterFrame, and throws std::runtime_error in the first frame in which one of these fails: the letters on
/// the board are those of the uncaught targets, every empty cell is listed once, and the cell that a block is
/// sliding into is empty.
class ChallengePlayer {
public:
    explicit ChallengePlayer(Harness& game);
    ChallengePlayer(const ChallengePlayer&) = delete;
    ChallengePlayer& operator=(const ChallengePlayer&) = delete;
    ~ChallengePlayer() { game_.afterFrame = std::move(earlierAfterFrame_); }

    ChallengeScene& scene() const { return game_.scene<ChallengeScene>(); }

    /// From the opened scene, past the explanation if it shows, to the first frame of play.
    void begin();
    /// Plays until the game has this many catches, or has ended.
    void catchUpTo(int score);
    /// Lets the clock run out, and waits until the result has opened.
    void waitForResult();

    /// The slide that it would make now; nothing when no target can be caught.
    std::optional<SolutionSlide> nextSlide();

    /// How often new letters have landed during a slide.
    int dealsDuringSlides() const { return dealsDuringSlides_; }

private:
    struct Move {
        LetterGrid before;
        PositionIndex from;
        MoveDir dir;
    };

    /// A short way, not the shortest, to a board on which one of the targets reads.
    static std::deque<Move> routeToCatch(const LetterGrid& start, const QStringList& targets);

    void makeMove();
    void checkBoard();

    Harness& game_;
    std::function<void()> earlierAfterFrame_;
    std::deque<Move> route_;
    qsizetype lastLetterCount_ = 0;
    int dealsDuringSlides_ = 0;
};

} // namespace tobuna::test
