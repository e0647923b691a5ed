#pragma once

#include <algorithm>
#include <vector>

namespace tobuna {

/// Enters a score into a list of best scores, largest first: it goes behind its equals, and the last entry
/// drops out. False, with the list unchanged, when the score beats no entry.
inline bool enterTopTen(std::vector<int>& scores, int score) {
    const auto place = std::ranges::find_if(scores, [score](int entry) { return entry < score; });
    if (place == scores.end()) {
        return false;
    }
    scores.insert(place, score);
    scores.pop_back();
    return true;
}

} // namespace tobuna
