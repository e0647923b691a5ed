#pragma once

#include "platform/Random.h"
#include "play/board/StageRules.h"
#include "stages/Solver.h"

namespace tobuna::stages {

/// Deals a stage's letters into a starting board whose shortest clear has a chosen length.
///
/// Random boards are all over the place, so it climbs: it exchanges two cells, and keeps the change when the
/// clear has become no shorter and is not too long. A board passes when no word reads on it yet, the shortest
/// clear does not give the secret away, and secret and clear together can still earn three stars.
class Dealer {
public:
    /// The record must outlive the dealer. Throws std::invalid_argument when the blocks leave no cell empty.
    Dealer(const StageItemData& stage, const StageRules& rules, int blanks);

    /// The same seed gives the same board. Nothing when none turned up; more blanks allow longer clears.
    std::optional<LetterGrid> deal(int moves, Random& random) const;

private:
    bool isFair(const LetterGrid& board, const Route& clear) const;

    const StageItemData& stage_;
    StageRules rules_;
    LetterGrid unshuffled_;
    Solver solver_;
};

} // namespace tobuna::stages
