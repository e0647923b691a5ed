/*
 * Plays the challenge scene with taps and swipes, and checks the board on the way. catchUpTo
 * repeats makeMove, which asks nextSlide for the next step of a route; the route comes from a
 * best-first search over letter grids and is kept as long as the board matches it. The hook set in
 * the constructor runs checkBoard after every frame of the scene, so a fault in the middle of a
 * slide or a deal is seen too, and ends the run with an exception that shows the board.
 */
#include "harness/ChallengePlayer.h"

#include <map>
#include <set>
#include <stdexcept>

namespace tobuna::test {
namespace {

using ChallengeState = ChallengeScene::State;

// Stands for a letter that is not on the board. slidesToCatch starts from the same number, so a
// run that lacks a letter can never bring its result below it.
constexpr int OUT_OF_REACH = 1000;

/// A guess at the slides that a word needs to lie on its run: the way of the nearest block for each letter,
/// and one more for each block that is in its place.
int slidesToSpell(const LetterGrid& grid, const WordRun& run) {
    int slides = 0;
    for (int i = 0; i < run.word.size(); ++i) {
        const PositionIndex place = run.first + stepOf(run.dir) * i;
        int nearest = OUT_OF_REACH;
        for (int number = 0; number < grid.cellCount(); ++number) {
            if (const PositionIndex cell = grid.cellAt(number); grid.at(cell) == run.word[i]) {
                nearest = std::min(nearest, std::abs(cell.x - place.x) + std::abs(cell.y - place.y));
            }
        }
        // A block two cells away from an occupied place costs 2 + 1 = 3. The sum is 0 exactly when
        // every place holds its letter, which is what lets routeToCatch take 0 for a catch.
        slides += nearest + (nearest > 0 && grid.at(place) != LetterGrid::EMPTY ? 1 : 0);
    }
    return slides;
}

int slidesToCatch(const LetterGrid& grid, const QStringList& targets) {
    int fewest = OUT_OF_REACH;
    for (const QString& target : targets) {
        for (int number = 0; number < grid.cellCount(); ++number) {
            for (const StringDir dir : STRING_DIRS) {
                // The run is straight and starts on the grid, so it fits if its last cell does.
                if (const WordRun run{target, grid.cellAt(number), dir}; grid.contains(run.last())) {
                    fewest = std::min(fewest, slidesToSpell(grid, run));
                }
            }
        }
    }
    return fewest;
}

void requireOfBoard(bool holds, const char* fault, const LetterGrid& grid) {
    if (!holds) {
        // NUL characters become dots, because the text from what() would end at the first one.
        throw std::runtime_error(fault + (": " + QString(grid.cells()).replace(u'\0', u'.')).toStdString());
    }
}

/// Judged by where the block is drawn, not by what the board says of its slide.
bool slidesIntoEmptyCell(const BlockGrid& blocks, PositionIndex cell) {
    // A sliding block still counts for the cell it came from. Drawn 12 to the left of that cell's
    // centre, it needs the cell on the left to be empty.
    const QPointF travelled = blocks.at(cell)->holder->position() - centerOf(cell);
    const auto sign = [](double value) { return (value > 0) - (value < 0); };
    return travelled.isNull() ||
           !blocks.isBlockExistPos(cell + PositionIndex{sign(travelled.x()), sign(travelled.y())});
}

} // namespace

ChallengePlayer::ChallengePlayer(Harness& game) : game_(game), earlierAfterFrame_(game.afterFrame) {
    // Keeps the hook that was there before and calls it after the check; a failed check throws and
    // skips it.
    game_.afterFrame = [this] {
        if (game_.isIn<ChallengeScene>()) {
            checkBoard();
        }
        if (earlierAfterFrame_) {
            earlierAfterFrame_();
        }
    };
}

void ChallengePlayer::begin() {
    if (game_.isShown("ChallengeExpPop")) {
        game_.tap("ChallengeExpPop.uiObj.closeButton");
    }
    game_.waitUntil("the countdown's end",
                    [this] { return scene().gameState() != ChallengeState::STATE_PRE_START; });
}

void ChallengePlayer::catchUpTo(int score) {
    while (scene().gameState() == ChallengeState::STATE_PLAYING && scene().getNameList().size() < score) {
        // The time of a paused game does not run out, so the loop could go on without end.
        requireOfBoard(!scene().clock().isPaused(), "a paused game cannot be played",
                       scene().board().blockBoard().blocks().letters());
        makeMove();
    }
}

void ChallengePlayer::waitForResult() {
    const Millis timeLeft = scene().clock().remainingSeconds() * MILLIS_PER_SECOND;
    game_.waitUntil(
        "the result",
        [this] {
            return scene().gameState() == ChallengeState::STAGE_WAIT_END &&
                   scene().clip("finishPop").isOnLastFrame();
        },
        timeLeft + Harness::PATIENCE);
}

std::deque<ChallengePlayer::Move> ChallengePlayer::routeToCatch(const LetterGrid& start,
                                                                const QStringList& targets) {
    // Sorted by the estimated cost, so begin() is the most promising board. Each entry carries the
    // slides that led to it.
    std::multimap<int, std::pair<LetterGrid, std::deque<Move>>> open;
    std::set<QString> seen{start.cells()};
    open.insert({OUT_OF_REACH, {start, {}}});
    while (!open.empty() && !targets.isEmpty()) {
        const auto [grid, route] = std::move(open.extract(open.begin()).mapped());
        for (int number = 0; number < grid.cellCount(); ++number) {
            for (const MoveDir dir : MOVE_DIRS) {
                const PositionIndex from = grid.cellAt(number);
                if (!grid.canSlide(from, dir)) {
                    continue;
                }
                LetterGrid next = grid;
                next.exchange(from, from + stepOf(dir));
                // A board reached before is not searched again, which also keeps the search from
                // sliding one block to and fro.
                if (!seen.insert(next.cells()).second) {
                    continue;
                }
                std::deque<Move> longer = route;
                longer.push_back({grid, from, dir});
                const int left = slidesToCatch(next, targets);
                if (left == 0) {
                    return longer;
                }
                // With 3 slides left by the guess and 4 made, the cost is 2 * 3 + 4 = 10. Doubling
                // the guess favours boards near a catch over short routes, so the route need not
                // be the shortest. The braces evaluate from left to right, so the size is read
                // before longer is moved away.
                open.insert({2 * left + static_cast<int>(longer.size()), {next, std::move(longer)}});
            }
        }
    }
    // There are no targets, or no board within reach shows one.
    return {};
}

std::optional<SolutionSlide> ChallengePlayer::nextSlide() {
    const ChallengeBoard& challenge = scene().board();
    const LetterGrid& grid = challenge.blockBoard().blocks().letters();
    // Drops the moves that lie behind the present board. If the board is not on the route, as
    // after new letters came in, here is the end and the whole route goes. A swipe that had no
    // effect leaves its move in front, to be tried again.
    const auto here = std::ranges::find(route_, grid, &Move::before);
    route_.erase(route_.begin(), here);
    if (route_.empty()) {
        route_ = routeToCatch(grid, challenge.pool().nameStringExistList());
    }
    if (route_.empty()) {
        return std::nullopt;
    }
    return SolutionSlide{route_.front().from, route_.front().dir};
}

void ChallengePlayer::makeMove() {
    const std::optional<SolutionSlide> slide = nextSlide();
    if (!slide) {
        // With no slide to make, lets the game run on, so that the board or the state can change
        // before the next try.
        game_.frames();
        return;
    }
    const BlockBoard& board = scene().board().blockBoard();
    game_.swipe(board.origin() + centerOf(slide->from),
                board.origin() + centerOf(slide->from + stepOf(slide->dir)));
    game_.waitUntil("the block to land", [&board] { return !board.isMoving(); });
}

void ChallengePlayer::checkBoard() {
    const ChallengeBoard& challenge = scene().board();
    const BlockGrid& blocks = challenge.blockBoard().blocks();
    const LetterGrid& grid = blocks.letters();
    QString shown;
    for (int number = 0; number < grid.cellCount(); ++number) {
        const PositionIndex cell = grid.cellAt(number);
        const Block* block = blocks.at(cell);
        // An empty cell must be listed exactly once, and a cell with a block not at all.
        requireOfBoard(std::ranges::count(blocks.emptyPositions(), cell) == (block ? 0 : 1),
                       "the list of empty cells is wrong", grid);
        if (block) {
            requireOfBoard(slidesIntoEmptyCell(blocks, cell), "a letter lies in a sliding block's way", grid);
            shown += block->charBlock->getChar();
        }
    }
    // Compares the letters regardless of order but with their number: a letter that two targets
    // need must be there twice.
    requireOfBoard(std::ranges::is_permutation(shown, challenge.pool().nameStringExistList().join(QString())),
                   "the letters are not those of the uncaught targets", grid);
    // exchange stores the new count in every frame and gives back the old one. A rise from 6 to 9
    // letters while a block is moving counts as one deal.
    if (std::exchange(lastLetterCount_, shown.size()) < shown.size() && challenge.blockBoard().isMoving()) {
        ++dealsDuringSlides_;
    }
}

} // namespace tobuna::test
