/*
 * Finds a shortest route by depth-first searches whose length limit grows by one each time. run()
 * measures each goal's distance from the start once and then, for every length, searches towards
 * the goals that are near enough. reach() makes and takes back its moves on the shared layout_ and
 * route_. Neither route_ nor the budget of boards is reset, so an object serves one run().
 */
#include "stages/RouteSearch.h"

#include <utility>

namespace tobuna::stages {
namespace {

// Sixteen cells of 4 bits fill the key exactly. As one cell is empty, there are at most 15 block
// numbers besides 0, which 4 bits can hold.
constexpr int BITS_PER_CELL = 4;

std::uint64_t packed(const Layout& layout) {
    std::uint64_t key = 0;
    for (const std::uint8_t block : layout) {
        key = key << BITS_PER_CELL | block;
    }
    return key;
}

} // namespace

RouteSearch::RouteSearch(const BlockSet& blocks, Judge judge, SearchLimits limits)
    : blocks_(blocks), judge_(std::move(judge)), limits_(limits) {
    const LetterGrid& frame = blocks.frame();
    for (int cell = 0; cell < frame.cellCount(); ++cell) {
        for (const MoveDir dir : MOVE_DIRS) {
            const Move move{frame.cellAt(cell), dir};
            if (frame.contains(move.to())) {
                edges_.push_back({move, cell, frame.numberOf(move.to())});
            }
        }
    }
}

std::optional<Route> RouteSearch::run(const LetterGrid& start, const std::vector<Goal>& goals) {
    layout_ = blocks_.layoutOf(start);
    std::vector<int> distances;
    distances.reserve(goals.size());
    for (const Goal& goal : goals) {
        distances.push_back(goal.distance(layout_));
    }
    for (int length = 0; length <= limits_.moves; ++length) {
        for (std::size_t i = 0; i < goals.size(); ++i) {
            if (distances[i] > length) {
                continue;
            }
            // Otherwise the next goal of the same length would find the start already entered with
            // as many moves left, and give up at once.
            visited_.clear();
            if (reach(goals[i], distances[i], length)) {
                return route_;
            }
            if (limits_.boards < 0) {
                return std::nullopt;
            }
        }
    }
    return std::nullopt;
}

bool RouteSearch::reach(const Goal& goal, int distance, int movesLeft) {
    if (distance > movesLeft || !isWorthVisiting(movesLeft)) {
        return false;
    }
    // A board that the judge turns down is no dead end: the search walks on from it with the moves
    // that are left.
    if (distance == 0 && judge_(blocks_.boardOf(layout_))) {
        return true;
    }
    for (const auto& [move, from, to] : edges_) {
        const int block = layout_[from];
        if (block == 0 || layout_[to] != 0) {
            continue;
        }
        std::swap(layout_[from], layout_[to]);
        route_.push_back(move);
        // Only the moved block changes the sum: at distance 7, a block that goes from 3 steps away
        // to 2 gives 7 - 3 + 2 = 6.
        if (reach(goal, distance - goal.distance(block, from) + goal.distance(block, to), movesLeft - 1)) {
            return true;
        }
        route_.pop_back();
        std::swap(layout_[from], layout_[to]);
    }
    return false;
}

bool RouteSearch::isWorthVisiting(int movesLeft) {
    if (limits_.boards < 0) {
        return false;
    }
    const auto [entry, isNew] = visited_.try_emplace(packed(layout_), movesLeft);
    // A board seen with 3 moves left is dropped when met again with 3 or fewer, but searched again
    // with 4, which may reach further.
    if (!isNew && entry->second >= movesLeft) {
        return false;
    }
    entry->second = movesLeft;
    --limits_.boards;
    return true;
}

} // namespace tobuna::stages
