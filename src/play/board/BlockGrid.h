#pragma once

#include "play/board/CharaBlock.h"
#include "play/board/LetterGrid.h"

#include <functional>
#include <vector>

namespace tobuna {

/// A block as its host has made it.
struct Block {
    /// What stands in the field and moves: the CharaBlock itself, or a clip that holds it.
    std::shared_ptr<Sprite> holder;
    CharaBlock* charBlock = nullptr;
};

/// Makes a block without a letter and adds it to the field.
using BlockFactory = std::function<Block()>;

/// The blocks of a board, cell by cell. It keeps each block's picture on its cell, and the list of empty
/// cells true. A cell that is to be changed must be in the grid.
class BlockGrid {
public:
    BlockGrid(const LetterGrid& start, BlockFactory factory);

    /// What the blocks show.
    const LetterGrid& letters() const { return letters_; }
    /// Every cell without a block, once. A moving block rewrites the entry of the cell that it enters.
    const std::vector<PositionIndex>& emptyPositions() const { return emptyPositions_; }
    /// Null for an empty cell and outside the grid.
    const Block* at(PositionIndex cell) const;

    bool isBlockExistPos(PositionIndex cell) const { return letters_.at(cell) != LetterGrid::EMPTY; }
    bool isMovablesBlockPos(PositionIndex cell, MoveDir dir) const { return letters_.canSlide(cell, dir); }

    /// Does nothing when the cell holds a block.
    void addBlock(PositionIndex cell, QChar letter);
    /// Takes the cell's block off the field; the cell must hold one.
    void removeBlock(PositionIndex cell);
    /// Two blocks stay in their cells and exchange their letters; a block moves into an empty cell.
    void exchange(PositionIndex a, PositionIndex b);

    void initIsCompleteName();

private:
    void moveBlock(PositionIndex from, PositionIndex to);
    void showBlock(PositionIndex cell);
    Block& slot(PositionIndex cell) { return blockData_[letters_.numberOf(cell)]; }

    BlockFactory factory_;
    LetterGrid letters_;
    /// In reading order.
    std::vector<Block> blockData_;
    std::vector<PositionIndex> emptyPositions_;
};

} // namespace tobuna
