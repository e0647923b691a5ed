#pragma once

#include "play/board/LetterGrid.h"

#include <QStringList>

namespace tobuna {

/// The board of a stage whose file gives no grid, before its shuffle: the names' letters in reading order,
/// then blank blocks, with two cells left empty on a board of side 3 and three on one of side 4. Letters that
/// find no cell are left out.
LetterGrid fallbackGrid(int side, const QStringList& names);

} // namespace tobuna
