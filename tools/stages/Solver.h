#pragma once

#include "data_type/StageItemData.h"
#include "stages/RouteSearch.h"

namespace tobuna::stages {

/// Finds routes on the boards of one stage. The game's own recognition decides what is a clear and what is
/// the secret.
class Solver {
public:
    /// Enough for every shipped stage: the dealer passes no board that needs more.
    static constexpr std::int64_t BOARD_BUDGET = 1'000'000;

    /// For boards that hold the same blocks as `sample`. The record must outlive the solver.
    Solver(const StageItemData& stage, const LetterGrid& sample);

    /// A route that no other beats. Nothing when it would take more moves, or its proof more than the budget.
    std::optional<Route> shortestClear(const LetterGrid& start, int maxMoves) const;

    /// A shortest way to the secret, then the shortest clear from there. Nothing on a stage without a secret,
    /// when a clear gets in the way, or beyond maxMoves or the budget.
    std::optional<Route> secretThenClear(const LetterGrid& start, int maxMoves) const;

private:
    const StageItemData& stage_;
    BlockSet blocks_;
    std::vector<Goal> clearGoals_;
};

} // namespace tobuna::stages
