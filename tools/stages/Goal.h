#pragma once

#include "stages/BlockSet.h"

#include <QStringList>

#include <vector>

namespace tobuna::stages {

/// One way in which words can lie on a board, and how far a board is from it at least.
///
/// A block of a word must walk to its cell, and any other block must get off the words' cells. A move takes
/// one block one step, so the sum of those distances never exceeds the moves that are really needed.
class Goal {
public:
    /// `target` holds the blocks of the words; the other blocks may end in any of its empty cells.
    Goal(const BlockSet& blocks, const Layout& target);

    /// Every way of putting all the letter blocks into names.
    static std::vector<Goal> covering(const BlockSet& blocks, const QStringList& names);
    /// Every way of spelling one word.
    static std::vector<Goal> spelling(const BlockSet& blocks, const QString& word);

    int distance(int block, int cell) const { return distances_[block][cell]; }
    /// 0 exactly when the words lie in their places.
    int distance(const Layout& layout) const;

private:
    std::array<std::array<std::uint8_t, MAX_CELLS>, MAX_CELLS> distances_{};
};

} // namespace tobuna::stages
