/*
 * Translates between boards of letters and layouts of block numbers. Both directions use
 * contents_, where the index is the block's number: 0 is the empty cell, the letters follow, and
 * the blank comes last. With the letters "ABA" the numbers are A = 1, B = 2, A = 3 and blank = 4.
 */
#include "stages/BlockSet.h"

#include <stdexcept>

namespace tobuna::stages {

BlockSet::BlockSet(const LetterGrid& board)
    : frame_(board.columns(), board.rows()), letterCount_(static_cast<int>(board.letters().size())),
      contents_(LetterGrid::EMPTY + board.letters() + LetterGrid::BLANK) {
    if (board.cellCount() > MAX_CELLS || !board.cells().contains(LetterGrid::EMPTY)) {
        throw std::invalid_argument("a board needs an empty cell and may have at most 16 cells");
    }
}

Layout BlockSet::layoutOf(const LetterGrid& board) const {
    Layout layout{};
    QString unused = contents_;
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        const qsizetype block = unused.indexOf(board.cells()[cell]);
        layout[cell] = static_cast<std::uint8_t>(block);
        // A letter is struck out once used, so that the next A finds its own number. The blank
        // lies beyond letterCount_ and stays, since all blanks share it.
        if (block <= letterCount_) {
            unused[block] = LetterGrid::EMPTY;
        }
    }
    return layout;
}

LetterGrid BlockSet::boardOf(const Layout& layout) const {
    LetterGrid board = frame_;
    for (int cell = 0; cell < board.cellCount(); ++cell) {
        board.set(board.cellAt(cell), letterOf(layout[cell]));
    }
    return board;
}

} // namespace tobuna::stages
