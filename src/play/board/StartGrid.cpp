/*
 * Builds a start board by laying the joined names over a fixed layout of fillers.
 */
#include "play/board/StartGrid.h"

namespace tobuna {

LetterGrid fallbackGrid(int side, const QStringList& names) {
    constexpr int LARGE_SIDE = 4;
    const QString layout = side == LARGE_SIDE ? "############...#" : "#######..";
    const QString letters = names.join(QString());
    LetterGrid grid(side, side);
    for (int number = 0; number < grid.cellCount(); ++number) {
        // With 5 letters on side 3, cells 5 and 6 become blank blocks and 7 and 8 stay empty.
        const QChar filler = layout[number] == '#' ? LetterGrid::BLANK : LetterGrid::EMPTY;
        grid.set(grid.cellAt(number), number < letters.size() ? letters[number] : filler);
    }
    return grid;
}

} // namespace tobuna
