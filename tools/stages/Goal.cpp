/*
 * Lists the ways in which words can lie on a board and prepares, for each, a table of the steps
 * that a block in a cell still has to go. A placement is a layout with the words' blocks in it and
 * 0 elsewhere; words are laid from every cell in every direction on top of the layouts made so
 * far. Each finished layout becomes a Goal, so that a search only has to look distances up.
 */
#include "stages/Goal.h"

#include "play/board/WordRun.h"

#include <algorithm>
#include <span>

namespace tobuna::stages {
namespace {

using Layouts = std::vector<Layout>;

int stepsBetween(PositionIndex a, PositionIndex b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

bool holds(const Layout& layout, int block) {
    return std::ranges::find(layout, block) != layout.end();
}

/// Adds to `out` every way of laying unused blocks with these letters on these cells, if they are free.
void layLetters(const BlockSet& blocks, Layout layout, QStringView letters,
                std::span<const PositionIndex> cells, Layouts& out) {
    if (letters.isEmpty()) {
        out.push_back(layout);
        return;
    }
    const int cell = blocks.frame().numberOf(cells.front());
    // A cell that is already taken ends this attempt, even if it holds the right letter, so words
    // never share a cell.
    if (layout[cell] != 0) {
        return;
    }
    // Every unused copy of the letter is tried: with two A blocks, a word with one A gives two
    // layouts for the same cells.
    for (int block = 1; block <= blocks.letterCount(); ++block) {
        if (blocks.letterOf(block) == letters.front() && !holds(layout, block)) {
            // The layout is this call's own copy, so the next candidate overwrites the cell and
            // nothing has to be undone.
            layout[cell] = static_cast<std::uint8_t>(block);
            layLetters(blocks, layout, letters.sliced(1), cells.subspan(1), out);
        }
    }
}

Layouts withWord(const BlockSet& blocks, const Layouts& layouts, const QString& word) {
    const LetterGrid& frame = blocks.frame();
    Layouts out;
    for (int first = 0; first < frame.cellCount(); ++first) {
        for (const StringDir dir : STRING_DIRS) {
            const WordRun run{word, frame.cellAt(first), dir};
            // The run is straight and starts on the board, so its last cell tells whether all of
            // it fits.
            if (!frame.contains(run.last())) {
                continue;
            }
            const std::vector<PositionIndex> cells = run.cells();
            for (const Layout& layout : layouts) {
                layLetters(blocks, layout, word, cells, out);
            }
        }
    }
    return out;
}

std::vector<Goal> goalsOf(const BlockSet& blocks, const Layouts& targets) {
    std::vector<Goal> goals;
    for (const Layout& target : targets) {
        goals.emplace_back(blocks, target);
    }
    return goals;
}

} // namespace

Goal::Goal(const BlockSet& blocks, const Layout& target) {
    const LetterGrid& frame = blocks.frame();
    // Block 0 keeps the zeros of the initialiser, so empty cells add nothing to a sum.
    for (int block = 1; block < MAX_CELLS; ++block) {
        // A block of the words has one home, and any other block is at home wherever the target
        // holds 0. In a row of three with the target 1, 0, 0, block 1 in the last cell is 2 steps
        // away, and block 2 in the first cell is 1 step away.
        const int homeMark = holds(target, block) ? block : 0;
        for (int cell = 0; cell < frame.cellCount(); ++cell) {
            int nearest = MAX_CELLS;
            for (int home = 0; home < frame.cellCount(); ++home) {
                if (target[home] == homeMark) {
                    nearest = std::min(nearest, stepsBetween(frame.cellAt(cell), frame.cellAt(home)));
                }
            }
            distances_[block][cell] = static_cast<std::uint8_t>(nearest);
        }
    }
}

std::vector<Goal> Goal::covering(const BlockSet& blocks, const QStringList& names) {
    // The game asks only that every letter be in some name, so a name may be used any number of times.
    Layouts layouts{Layout{}};
    for (const QString& name : names) {
        // Each round lays the name once more on the layouts of the round before, until letters or
        // room run out. The first round starts from all layouts so far, which combines this name
        // with the earlier ones.
        for (Layouts added = withWord(blocks, layouts, name); !added.empty();
             added = withWord(blocks, added, name)) {
            layouts.insert(layouts.end(), added.begin(), added.end());
        }
    }
    // Keeps the layouts that use every letter block. Cells beyond a smaller board are 0 too, so
    // the count holds for any size: 6 blocks laid leave 10 zeros, and 16 - 10 = 6.
    std::erase_if(layouts, [&](const Layout& layout) {
        return MAX_CELLS - std::ranges::count(layout, 0) < blocks.letterCount();
    });
    return goalsOf(blocks, layouts);
}

std::vector<Goal> Goal::spelling(const BlockSet& blocks, const QString& word) {
    return goalsOf(blocks, withWord(blocks, {Layout{}}, word));
}

int Goal::distance(const Layout& layout) const {
    int sum = 0;
    for (int cell = 0; cell < MAX_CELLS; ++cell) {
        sum += distance(layout[cell], cell);
    }
    return sum;
}

} // namespace tobuna::stages
