#pragma once

#include "play/board/MoveDir.h"

#include <vector>

namespace tobuna::stages {

/// One move: the block in a cell goes to the empty cell beside it. Every block can be moved so, also a blank
/// one and one in a recognised name.
struct Move {
    PositionIndex from;
    MoveDir dir;

    PositionIndex to() const { return from + stepOf(dir); }
};

using Route = std::vector<Move>;

} // namespace tobuna::stages
