/*
 * Keeps a board's contents as one string in reading order, one character per cell.
 */
#include "play/board/LetterGrid.h"

namespace tobuna {

LetterGrid::LetterGrid(int columns, int rows) : columns_(columns), rows_(rows), cells_(cellCount(), EMPTY) {}

// The placement needs at least one row, since the first sets the column count. Only the first
// character of a text is kept.
LetterGrid::LetterGrid(const TextRows& placement)
    : columns_(static_cast<int>(placement.at(0).size())), rows_(static_cast<int>(placement.size())) {
    for (const QStringList& row : placement) {
        for (const QString& text : row) {
            cells_ += text.isEmpty() ? EMPTY : text.front();
        }
    }
}

bool LetterGrid::contains(PositionIndex cell) const {
    return cell.x >= 0 && cell.x < columns_ && cell.y >= 0 && cell.y < rows_;
}

QString LetterGrid::letters() const {
    return QString(cells_).remove(EMPTY).remove(BLANK);
}

bool LetterGrid::canSlide(PositionIndex from, MoveDir dir) const {
    const PositionIndex to = from + stepOf(dir);
    // at() gives EMPTY outside the grid too, so without contains() a block could slide off the
    // edge.
    return at(from) != EMPTY && contains(to) && at(to) == EMPTY;
}

void LetterGrid::exchange(PositionIndex a, PositionIndex b) {
    const QChar content = at(a);
    set(a, at(b));
    set(b, content);
}

} // namespace tobuna
