/*
 * Keeps a stack of boards, each with the slide to make on it, and moves along it by comparing the
 * board it is shown. The solution is played through once on a copy of the start board to fill the
 * stack. A stray slide puts its own reversal on top, so strays are undone in turn before the route
 * goes on.
 */
#include "harness/monkey/StageGuide.h"

namespace tobuna::test {
namespace {

LetterGrid afterSlide(LetterGrid grid, SolutionSlide slide) {
    grid.exchange(slide.from, slide.from + stepOf(slide.dir));
    return grid;
}

} // namespace

StageGuide::StageGuide(int stageNo, const LetterGrid& start, bool viaSecret) {
    const StageSolution solution = StageSolution::of(stageNo);
    LetterGrid grid = start;
    for (const SolutionSlide slide :
         viaSecret && !solution.secret.empty() ? solution.secret : solution.clear) {
        route_.push_back({grid, slide});
        grid = afterSlide(grid, slide);
    }
    std::ranges::reverse(route_);
}

std::optional<SolutionSlide> StageGuide::nextSlide(const LetterGrid& grid) {
    if (route_.empty()) {
        return std::nullopt;
    }
    // The step was made; the board now on top of the stack is the one just shown.
    if (afterSlide(route_.back().before, route_.back().slide) == grid) {
        route_.pop_back();
    } else if (route_.back().before != grid) {
        addWayBack(grid);
    }
    return !route_.empty() && route_.back().before == grid ? std::optional(route_.back().slide)
                                                           : std::nullopt;
}

// Pushes nothing when no single slide leads back, and nextSlide() then finds no match.
void StageGuide::addWayBack(const LetterGrid& grid) {
    for (int number = 0; number < grid.cellCount(); ++number) {
        for (const MoveDir dir : MOVE_DIRS) {
            const SolutionSlide slide{grid.cellAt(number), dir};
            if (grid.canSlide(slide.from, dir) && afterSlide(grid, slide) == route_.back().before) {
                route_.push_back({grid, slide});
                return;
            }
        }
    }
}

} // namespace tobuna::test
