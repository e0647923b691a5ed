#pragma once

#include "stages/Goal.h"
#include "stages/Route.h"

#include <functional>
#include <optional>
#include <unordered_map>

namespace tobuna::stages {

/// Where a search gives up.
struct SearchLimits {
    int moves;
    /// Boards looked at. Counting them, not time, gives the same answer on every machine.
    std::int64_t boards;
};

/// One search for a shortest route to any of some goals, by iterative deepening (IDA*). Every shorter length
/// has been ruled out for every goal before a route is given.
class RouteSearch {
public:
    /// Has the last word on a board that has reached a goal.
    using Judge = std::function<bool(const LetterGrid&)>;

    RouteSearch(const BlockSet& blocks, Judge judge, SearchLimits limits);

    /// Nothing when there is no route within the limits.
    std::optional<Route> run(const LetterGrid& start, const std::vector<Goal>& goals);

private:
    /// A move with the numbers of its two cells.
    struct Edge {
        Move move;
        int from;
        int to;
    };

    bool reach(const Goal& goal, int distance, int movesLeft);
    bool isWorthVisiting(int movesLeft);

    const BlockSet& blocks_;
    Judge judge_;
    SearchLimits limits_;
    std::vector<Edge> edges_;
    Layout layout_{};
    Route route_;
    /// For each board met on the way to the current goal, the most moves that were left there.
    std::unordered_map<std::uint64_t, int> visited_;
};

} // namespace tobuna::stages
