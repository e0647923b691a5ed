/*
 * Checks the stored solutions of the shipped stages and the difficulty curve they form. The routes
 * are replayed, and their lengths are confirmed by the solver on all stages and by a plain
 * breadth-first search on the 3 by 3 ones. The curve test takes its lengths from the stored
 * solutions, so it rests on those confirmations. The last test deals a new board and measures it
 * with the same breadth-first search.
 */
#include "play/board/Recognition.h"
#include "stages/Dealer.h"
#include "stages/Replay.h"
#include "stages/ShippedStages.h"
#include "support/StageSolution.h"

#include <set>

namespace tobuna::test {
namespace {

using namespace stages;

Route routeOf(const std::vector<SolutionSlide>& slides) {
    Route route;
    for (const SolutionSlide& slide : slides) {
        route.push_back({slide.from, slide.dir});
    }
    return route;
}

int shortestOf(int stageNo) {
    return static_cast<int>(StageSolution::of(stageNo).clear.size());
}

double meanShortest(int first, int last) {
    double sum = 0;
    for (int no = first; no <= last; ++no) {
        sum += shortestOf(no);
    }
    return sum / (last - first + 1);
}

// Lists the boards one legal slide away, each a copy with the moved cell and its target exchanged.
// Repeats are not filtered here; the caller does that.
std::vector<LetterGrid> afterOneSlide(const LetterGrid& board) {
    std::vector<LetterGrid> boards;
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        for (const MoveDir dir : MOVE_DIRS) {
            if (const Move move{board.cellAt(cell), dir}; board.canSlide(move.from, dir)) {
                boards.emplace_back(board).exchange(move.from, move.to());
            }
        }
    }
    return boards;
}

/// The shortest clear by trying everything, which shares no bound or goal with the solver.
int shortestByBreadthFirst(const StageItemData& stage, const LetterGrid& start) {
    WordRules rules = WordRules::of(stage);
    rules.secCompFlg = true;
    // Boards are entered when first reached, not when examined, so one found from two boards of
    // the same ring is queued once and sliding back leads nowhere.
    std::set<QString> seen{start.cells()};
    std::vector<LetterGrid> ring{start};
    for (int moves = 0; !ring.empty(); ++moves) {
        // Takes the whole ring out and leaves it empty for the next one. Every board in this pass
        // is therefore exactly this many moves from the start, and the first cleared one gives the
        // shortest count.
        for (const LetterGrid& board : std::exchange(ring, {})) {
            if (recognise(board, rules).allMarked) {
                return moves;
            }
            std::ranges::copy_if(afterOneSlide(board), std::back_inserter(ring),
                                 [&](const LetterGrid& next) { return seen.insert(next.cells()).second; });
        }
    }
    return -1;
}

TEST_F(ShippedStages, AreClearedByTheirShortestRoutesWithTheSecretKept) {
    for (int no = 1; no <= STAGES; ++no) {
        const Replay played = Replay::of(stage(no), board(no), routeOf(StageSolution::of(no).clear));
        EXPECT_EQ(played.clearAt, shortestOf(no)) << no;
        EXPECT_FALSE(played.secretAt) << no;
    }
}

TEST_F(ShippedStages, GiveTheSecretAndThreeStarsInOnePlay) {
    for (int no = 4; no <= STAGES; ++no) {
        SCOPED_TRACE(no);
        const Route route = routeOf(StageSolution::of(no).secret);
        const Replay played = Replay::of(stage(no), board(no), route);
        ASSERT_EQ(played.clearAt, std::ssize(route));
        // A missing secret falls back to the clear's own slide number, which is not less than
        // itself, so it fails here instead of reading an empty value.
        EXPECT_LT(played.secretAt.value_or(*played.clearAt), *played.clearAt);
        EXPECT_EQ(rules(no).clearLevel(*played.clearAt), 3);
    }
}

TEST_F(ShippedStages, HaveNoShorterClearThanTheirRoutes) {
    for (int no = 1; no <= STAGES; ++no) {
        const auto found = Solver(stage(no), board(no)).shortestClear(board(no), shortestOf(no));
        // No route found counts as length 0 and so fails the comparison.
        EXPECT_EQ(std::ssize(found.value_or(Route())), shortestOf(no)) << no;
    }
}

TEST_F(ShippedStages, OnSmallBoardsTryingEverythingAgreesWithTheSolver) {
    // Ends at the first stage that is not 3 by 3, so it covers them all only while the small
    // stages come first.
    for (int no = 1; rules(no).side == 3; ++no) {
        EXPECT_EQ(shortestByBreadthFirst(stage(no), board(no)), shortestOf(no)) << no;
    }
}

TEST_F(ShippedStages, GetHarderPageByPage) {
    EXPECT_THAT(shortestOf(1), testing::AnyOf(2, 3));
    EXPECT_LE(std::max(shortestOf(2), shortestOf(3)), 5);
    for (int first = 1 + STAGES_PER_PAGE; first <= STAGES; first += STAGES_PER_PAGE) {
        // Each page's mean must exceed that of the page before: with first = 5, stages 5 to 8
        // against 1 to 4.
        EXPECT_GT(meanShortest(first, first + STAGES_PER_PAGE - 1),
                  meanShortest(first - STAGES_PER_PAGE, first - 1))
            << first;
    }
    EXPECT_NEAR(meanShortest(28, 31), 13, 1);
    EXPECT_NEAR(meanShortest(49, 52), 30, 2);
    for (int no = 1; no <= STAGES; ++no) {
        // A shortest route of 10 slides asks for a first threshold of at least 20.
        EXPECT_LE(2 * shortestOf(no), rules(no).clearLevelThre[0]) << no;
    }
}

TEST_F(ShippedStages, CanBeDealtAgainToAChosenLength) {
    Random random(7);
    const std::optional<LetterGrid> dealt = Dealer(stage(6), rules(6), 1).deal(9, random);
    ASSERT_TRUE(dealt);
    EXPECT_EQ(shortestByBreadthFirst(stage(6), *dealt), 9);
    EXPECT_EQ(dealt->cells().count(LetterGrid::BLANK), 1);
    EXPECT_THROW(Dealer(stage(6), rules(6), 3), std::invalid_argument);
}

} // namespace
} // namespace tobuna::test
