#pragma once

namespace tobuna {

/// A cell of a board, or a step between two cells: x is the column from the left, y the row from the top.
struct PositionIndex {
    int x = 0;
    int y = 0;

    bool operator==(const PositionIndex&) const = default;
    constexpr PositionIndex operator+(PositionIndex step) const { return {x + step.x, y + step.y}; }
    constexpr PositionIndex operator*(int times) const { return {x * times, y * times}; }
};

} // namespace tobuna
