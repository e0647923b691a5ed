#pragma once

#include "play/board/LetterGrid.h"

#include <array>
#include <cstdint>

namespace tobuna::stages {

inline constexpr int MAX_CELLS = 16;

/// The number of the block in each cell, in reading order; 0 for an empty cell.
using Layout = std::array<std::uint8_t, MAX_CELLS>;

/// The blocks of a stage, numbered from 1 so that a board fits into 64 bits. Two blocks with the same letter
/// have different numbers; all blank blocks share one.
class BlockSet {
public:
    /// Throws std::invalid_argument for a board of more than MAX_CELLS cells or without an empty one.
    explicit BlockSet(const LetterGrid& board);

    /// An empty board of the stage's size.
    const LetterGrid& frame() const { return frame_; }
    /// The letter blocks have the numbers 1 to letterCount().
    int letterCount() const { return letterCount_; }
    QChar letterOf(int block) const { return contents_[block]; }

    /// The board must hold this set's blocks.
    Layout layoutOf(const LetterGrid& board) const;
    LetterGrid boardOf(const Layout& layout) const;

private:
    LetterGrid frame_;
    int letterCount_;
    QString contents_;
};

} // namespace tobuna::stages
