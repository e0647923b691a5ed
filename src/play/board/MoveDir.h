#pragma once

#include "data_type/PositionIndex.h"

namespace tobuna {

/// The way a block slides.
enum class MoveDir { MOVE_DIR_RIGHT = 1, MOVE_DIR_DOWN = 2, MOVE_DIR_LEFT = 3, MOVE_DIR_UP = 4 };

inline constexpr MoveDir MOVE_DIRS[] = {MoveDir::MOVE_DIR_RIGHT, MoveDir::MOVE_DIR_DOWN,
                                        MoveDir::MOVE_DIR_LEFT, MoveDir::MOVE_DIR_UP};

/// From a cell to its neighbour in that direction.
constexpr PositionIndex stepOf(MoveDir dir) {
    constexpr PositionIndex STEPS[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    return STEPS[static_cast<int>(dir) - 1];
}

} // namespace tobuna
