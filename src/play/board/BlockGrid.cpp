/*
 * Holds the letters, the blocks and the list of empty cells, and changes them together, so that a
 * cell either has both a letter and a block or is listed as empty. A block that moves takes its
 * slot with it, and showBlock() then brings its letter and place into line with the grid.
 */
#include "play/board/BlockGrid.h"

#include "play/board/Cells.h"

#include <algorithm>
#include <utility>

namespace tobuna {

BlockGrid::BlockGrid(const LetterGrid& start, BlockFactory factory)
    : factory_(std::move(factory)), letters_(start.columns(), start.rows()), blockData_(start.cellCount()) {
    // letters_ starts empty instead of copying the start grid, because addBlock() would skip a
    // cell that already has a letter.
    for (int number = 0; number < start.cellCount(); ++number) {
        const PositionIndex cell = start.cellAt(number);
        if (start.at(cell) == LetterGrid::EMPTY) {
            emptyPositions_.push_back(cell);
        } else {
            addBlock(cell, start.at(cell));
        }
    }
}

const Block* BlockGrid::at(PositionIndex cell) const {
    return isBlockExistPos(cell) ? &blockData_[letters_.numberOf(cell)] : nullptr;
}

void BlockGrid::addBlock(PositionIndex cell, QChar letter) {
    if (isBlockExistPos(cell)) {
        return;
    }
    std::erase(emptyPositions_, cell);
    letters_.set(cell, letter);
    slot(cell) = factory_();
    showBlock(cell);
}

void BlockGrid::removeBlock(PositionIndex cell) {
    // The slot is left empty, so that initIsCompleteName() finds no charBlock there.
    std::exchange(slot(cell), {}).holder->removeFromParent();
    letters_.set(cell, LetterGrid::EMPTY);
    emptyPositions_.push_back(cell);
}

void BlockGrid::exchange(PositionIndex a, PositionIndex b) {
    if (isBlockExistPos(a) && isBlockExistPos(b)) {
        letters_.exchange(a, b);
        showBlock(a);
        showBlock(b);
    } else if (isBlockExistPos(a)) {
        moveBlock(a, b);
    } else if (isBlockExistPos(b)) {
        moveBlock(b, a);
    }
}

void BlockGrid::initIsCompleteName() {
    for (const Block& block : blockData_) {
        if (block.charBlock) {
            block.charBlock->isCompleteName = false;
        }
    }
}

void BlockGrid::moveBlock(PositionIndex from, PositionIndex to) {
    letters_.exchange(from, to);
    std::swap(slot(from), slot(to));
    // When a block goes from (1, 2) to the empty (2, 2), the entry (2, 2) becomes (1, 2).
    std::ranges::replace(emptyPositions_, to, from);
    showBlock(to);
}

void BlockGrid::showBlock(PositionIndex cell) {
    slot(cell).charBlock->setChar(letters_.at(cell));
    slot(cell).holder->setPosition(centerOf(cell));
}

} // namespace tobuna
