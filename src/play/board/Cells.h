#pragma once

#include "data_type/PositionIndex.h"

#include <QPointF>

namespace tobuna {

/// The side of a board's cell, in stage units.
inline constexpr double BLOCK_SIZE = 145;

/// A cell's top-left corner, measured from the board's.
constexpr QPointF cornerOf(PositionIndex cell) {
    return {cell.x * BLOCK_SIZE, cell.y * BLOCK_SIZE};
}

constexpr QPointF centerOf(PositionIndex cell) {
    return cornerOf(cell) + QPointF(BLOCK_SIZE / 2, BLOCK_SIZE / 2);
}

/// The cell that holds a point measured from the board's top-left corner.
constexpr PositionIndex cellUnder(QPointF point) {
    return {static_cast<int>(point.x() / BLOCK_SIZE), static_cast<int>(point.y() / BLOCK_SIZE)};
}

} // namespace tobuna
