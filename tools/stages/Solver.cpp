/*
 * Searches slide routes over a stage's boards: recognise() judges a board and RouteSearch finds
 * the way. The constructor works out the blocks and clear goals once for later searches to share.
 * The route through the secret joins two searches, the second being shortestClear from the board
 * that a replay of the first leaves.
 */
#include "stages/Solver.h"

#include "play/board/Recognition.h"
#include "stages/Replay.h"

namespace tobuna::stages {

// The goals are computed from blocks_, so blocks_ must stay declared before clearGoals_.
Solver::Solver(const StageItemData& stage, const LetterGrid& sample)
    : stage_(stage), blocks_(sample), clearGoals_(Goal::covering(blocks_, stage.getNames())) {}

std::optional<Route> Solver::shortestClear(const LetterGrid& start, int maxMoves) const {
    // A secret met on the way costs no move, and the board is read again once it is found.
    WordRules rules = WordRules::of(stage_);
    rules.secCompFlg = true;
    const auto isClear = [&](const LetterGrid& board) { return recognise(board, rules).allMarked; };
    return RouteSearch(blocks_, isClear, {maxMoves, BOARD_BUDGET}).run(start, clearGoals_);
}

std::optional<Route> Solver::secretThenClear(const LetterGrid& start, int maxMoves) const {
    if (stage_.getSecretName().isEmpty()) {
        return std::nullopt;
    }
    const WordRules rules = WordRules::of(stage_);
    const auto showsSecret = [&](const LetterGrid& board) {
        return recognise(board, rules).secret.has_value();
    };
    const std::vector<Goal> goals = Goal::spelling(blocks_, stage_.getSecretName());
    std::optional<Route> route =
        RouteSearch(blocks_, showsSecret, {maxMoves, BOARD_BUDGET}).run(start, goals);
    if (!route) {
        return std::nullopt;
    }
    const Replay played = Replay::of(stage_, start, *route);
    // The clear gets only the slides left over: with maxMoves 12 and 5 slides to the secret, 7
    // remain.
    const auto rest = shortestClear(played.board, maxMoves - static_cast<int>(route->size()));
    // The replay must meet the secret exactly on the last slide: a route of 5 slides needs
    // secretAt to be 5.
    if (played.secretAt != std::ssize(*route) || !rest) {
        return std::nullopt;
    }
    route->insert(route->end(), rest->begin(), rest->end());
    return route;
}

} // namespace tobuna::stages
