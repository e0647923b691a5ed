/*
 * Finds a starting board by random climbs, each of which begins again from the unshuffled board.
 * After each change the solver measures the shortest clear, and the climb goes on from the new
 * board unless that clear is missing or shorter than before. A board is handed out only when its
 * clear has the wanted length and isFair() accepts it.
 */
#include "stages/Dealer.h"

#include "play/board/Recognition.h"
#include "stages/Replay.h"

namespace tobuna::stages {
namespace {

constexpr int CLIMBS = 40;
constexpr int STEPS_PER_CLIMB = 400;

LetterGrid inReadingOrder(const QString& blocks, int side) {
    LetterGrid board(side, side);
    for (int cell = 0; cell < board.cellCount() && cell < blocks.size(); ++cell) {
        board.set(board.cellAt(cell), blocks[cell]);
    }
    return board;
}

// The two cells are drawn independently, so they may be the same cell or hold equal blocks, and
// the board may come back unchanged.
LetterGrid withExchanges(LetterGrid board, int count, Random& random) {
    const auto anyCell = [&] { return board.cellAt(static_cast<int>(random.next() * board.cellCount())); };
    for (int i = 0; i < count; ++i) {
        const PositionIndex first = anyCell();
        board.exchange(first, anyCell());
    }
    return board;
}

} // namespace

// solver_ is built from unshuffled_, so unshuffled_ must stay declared before it.
Dealer::Dealer(const StageItemData& stage, const StageRules& rules, int blanks)
    : stage_(stage), rules_(rules),
      unshuffled_(inReadingOrder(stage.getNames().join("") + QString(blanks, LetterGrid::BLANK), rules.side)),
      solver_(stage, unshuffled_) {}

std::optional<LetterGrid> Dealer::deal(int moves, Random& random) const {
    for (int climb = 0; climb < CLIMBS; ++climb) {
        LetterGrid board = unshuffled_;
        int reached = 0;
        for (int step = 0; step < STEPS_PER_CLIMB; ++step) {
            // While nothing solvable has been found, a step mixes the whole board; afterwards it
            // changes one pair, to stay near what was reached.
            const LetterGrid next = withExchanges(board, reached == 0 ? board.cellCount() : 1, random);
            const std::optional<Route> clear =
                next == board ? std::nullopt : solver_.shortestClear(next, moves);
            // An equal length is accepted, so that the climb can move sideways instead of getting
            // stuck.
            if (!clear || std::ssize(*clear) < reached) {
                continue;
            }
            board = next;
            reached = static_cast<int>(clear->size());
            // An unfair board of the right length is not returned but remains the base for the
            // next step.
            if (reached == moves && isFair(board, *clear)) {
                return board;
            }
        }
    }
    return std::nullopt;
}

bool Dealer::isFair(const LetterGrid& board, const Route& clear) const {
    const Recognition atStart = recognise(board, WordRules::of(stage_));
    if (atStart.secret || !atStart.names.empty() || Replay::of(stage_, board, clear).secretAt) {
        return false;
    }
    return stage_.getSecretName().isEmpty() || solver_.secretThenClear(board, rules_.clearLevelThre[0]);
}

} // namespace tobuna::stages
