/*
 * Finds the names, or the secret, that read on a letter grid. recognise() takes the ignored cell
 * off a copy and hands that to winningScan(), which runs a new BoardScan for each scan order it
 * tries. Each BoardScan has its own copy of the grid, so claims made in one order do not reach the
 * next. A secret ends the whole check at once, and the cut to a single name comes only after the
 * best scan is chosen.
 */
#include "play/board/Recognition.h"

#include <utility>

namespace tobuna {
namespace {

struct ScanOrder {
    bool fromBottom;
    bool fromRight;
};

constexpr ScanOrder SCAN_ORDERS[] = {{false, false}, {false, true}, {true, false}, {true, true}};

/// One pass over a board. A claimed block is taken off the pass's own copy, so no later word can use it.
class BoardScan {
public:
    BoardScan(LetterGrid grid, const WordRules& rules) : unclaimed_(std::move(grid)), rules_(rules) {}

    Recognition run(ScanOrder order) {
        Recognition read;
        for (int number = 0; number < unclaimed_.cellCount(); ++number) {
            const PositionIndex cell = visitedCell(order, number);
            if (auto secret = findSecret(cell)) {
                // Only the secret is returned, so names already read in this scan are dropped with
                // `read`.
                return {.secret = std::move(secret)};
            }
            if (auto name = findNameEndBlock(cell)) {
                claim(*name);
                read.names.push_back(std::move(*name));
            }
        }
        read.allMarked = unclaimed_.letters().isEmpty();
        return read;
    }

private:
    PositionIndex visitedCell(ScanOrder order, int number) const {
        // Mirrors the numbered cell: with 3 columns, fromRight turns x = 0 into 3 - 1 - 0 = 2.
        // Only the order of the visits changes; words still read rightward or downward.
        const auto [x, y] = unclaimed_.cellAt(number);
        return {order.fromRight ? unclaimed_.columns() - 1 - x : x,
                order.fromBottom ? unclaimed_.rows() - 1 - y : y};
    }

    std::optional<WordRun> findSecret(PositionIndex cell) const {
        const QString& secret = rules_.secretName;
        // An empty secret starts with no letter, so it is turned away here and never compared with
        // an empty run.
        if (rules_.secCompFlg || !secret.startsWith(unclaimed_.at(cell))) {
            return std::nullopt;
        }
        for (const StringDir dir : STRING_DIRS) {
            if (getStackBlockString(cell, dir, static_cast<int>(secret.size())) == secret) {
                return WordRun{secret, cell, dir};
            }
        }
        return std::nullopt;
    }

    std::optional<WordRun> findNameEndBlock(PositionIndex cell) const {
        const QChar letter = unclaimed_.at(cell);
        if (letter == LetterGrid::EMPTY || !rules_.isFirstChara(letter)) {
            return std::nullopt;
        }
        // The first hit wins: nameLenList ranks the lengths, and within one length rightward goes
        // before downward.
        for (const int length : rules_.nameLenList) {
            for (const StringDir dir : STRING_DIRS) {
                const QString text = getStackBlockString(cell, dir, length);
                if (!text.isEmpty() && rules_.isNameStr(text)) {
                    return WordRun{text, cell, dir};
                }
            }
        }
        return std::nullopt;
    }

    /// Empty when the run leaves the grid or meets a cell without an unclaimed letter.
    QString getStackBlockString(PositionIndex first, StringDir dir, int length) const {
        QString text;
        for (int i = 0; i < length; ++i) {
            // There is no bounds test here, so at() has to answer EMPTY or BLANK for a cell off
            // the grid.
            const QChar letter = unclaimed_.at(first + stepOf(dir) * i);
            if (letter == LetterGrid::EMPTY || letter == LetterGrid::BLANK) {
                return {};
            }
            text += letter;
        }
        return text;
    }

    void claim(const WordRun& name) {
        for (const PositionIndex cell : name.cells()) {
            unclaimed_.set(cell, LetterGrid::EMPTY);
        }
    }

    LetterGrid unclaimed_;
    const WordRules& rules_;
};

Recognition winningScan(const LetterGrid& grid, const WordRules& rules) {
    Recognition best;
    for (const ScanOrder order : SCAN_ORDERS) {
        Recognition read = BoardScan(grid, rules).run(order);
        // A scan that reads no name has claimed nothing, so no other order can read one.
        if (read.secret || read.names.empty()) {
            return read;
        }
        // Strictly more, so a tie keeps the earlier order: counts of 1, 2, 2, 1 give the second
        // scan.
        if (read.names.size() > best.names.size()) {
            best = std::move(read);
        }
    }
    return best;
}

} // namespace

Recognition recognise(const LetterGrid& grid, const WordRules& rules,
                      std::optional<PositionIndex> ignorePos) {
    LetterGrid readable = grid;
    if (ignorePos) {
        readable.set(*ignorePos, LetterGrid::EMPTY);
    }
    Recognition read = winningScan(readable, rules);
    if (rules.catchMode == CatchMode::CATCH_ERASE_FIRST && read.names.size() > 1) {
        read.names.resize(1);
        // The names cut off still have their blocks on the board, so it no longer counts as all
        // marked.
        read.allMarked = false;
    }
    return read;
}

} // namespace tobuna
