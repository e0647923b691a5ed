#pragma once

#include "data_type/PositionIndex.h"
#include "data_type/TextFields.h"
#include "play/board/MoveDir.h"

#include <QString>

namespace tobuna {

/// What a board holds, without its pictures: in each cell a letter, a blank block or nothing.
class LetterGrid {
public:
    static constexpr QChar EMPTY = u'\0';
    /// A block that slides like any other but is never part of a name.
    static constexpr QChar BLANK = u'\u3000';

    /// A grid of empty cells.
    LetterGrid(int columns, int rows);
    /// From the cell texts of a stage's placement, whose rows all have the same length.
    explicit LetterGrid(const TextRows& placement);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    int cellCount() const { return columns_ * rows_; }
    /// Cells are numbered in reading order: rows from the top, each from the left.
    PositionIndex cellAt(int number) const { return {number % columns_, number / columns_}; }
    int numberOf(PositionIndex cell) const { return cell.y * columns_ + cell.x; }
    bool contains(PositionIndex cell) const;

    /// EMPTY outside the grid.
    QChar at(PositionIndex cell) const { return contains(cell) ? cells_[numberOf(cell)] : EMPTY; }
    /// The content of every cell, in reading order.
    const QString& cells() const { return cells_; }
    /// The letters of the letter blocks, in reading order.
    QString letters() const;
    /// Whether the cell holds a block whose neighbour in that direction is an empty cell of the grid.
    bool canSlide(PositionIndex from, MoveDir dir) const;

    /// The cell must be in the grid.
    void set(PositionIndex cell, QChar content) { cells_[numberOf(cell)] = content; }
    /// Exchanges the contents of two cells of the grid.
    void exchange(PositionIndex a, PositionIndex b);

    bool operator==(const LetterGrid&) const = default;

private:
    int columns_;
    int rows_;
    QString cells_;
};

} // namespace tobuna
