/*
 * Plays a route on a copy of the starting board, one move at a time, and notes the moves that read
 * the secret and cleared the stage.
 */
#include "stages/Replay.h"

#include "play/board/Recognition.h"

namespace tobuna::stages {

Replay Replay::of(const StageItemData& stage, const LetterGrid& start, const Route& route) {
    Replay replay{start};
    WordRules rules = WordRules::of(stage);
    int moves = 0;
    for (const Move& move : route) {
        if (replay.clearAt || !replay.board.canSlide(move.from, move.dir)) {
            break;
        }
        ++moves;
        // This check needs the board before the exchange, because the slide may break up the word.
        const bool secretAtStart = recognise(replay.board, rules, move.from).secret.has_value();
        replay.board.exchange(move.from, move.to());
        if (secretAtStart || recognise(replay.board, rules).secret) {
            replay.secretAt = moves;
            // Set before the check for the clear, so that a secret read in this move already
            // counts there.
            rules.secCompFlg = true;
        }
        if (recognise(replay.board, rules).allMarked) {
            replay.clearAt = moves;
        }
    }
    return replay;
}

} // namespace tobuna::stages
