#pragma once

#include "play/board/LetterGrid.h"
#include "support/StageSolution.h"

#include <optional>

namespace tobuna::test {

/// Knows the next slide towards a stage's clear, also after stray slides, as long as it has been shown the
/// board after each of them.
class StageGuide {
public:
    /// With `viaSecret` the way leads through the stage's secret word, if it has one.
    StageGuide(int stageNo, const LetterGrid& start, bool viaSecret);

    /// Nothing on a board from which it knows no way, as after a swap.
    std::optional<SolutionSlide> nextSlide(const LetterGrid& grid);

private:
    struct Step {
        LetterGrid before;
        SolutionSlide slide;
    };

    void addWayBack(const LetterGrid& grid);

    /// The next step last.
    std::vector<Step> route_;
};

} // namespace tobuna::test
