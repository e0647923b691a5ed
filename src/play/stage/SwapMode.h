#pragma once

#include "play/stage/SwapFrames.h"

namespace tobuna {

/// The reward of the second hint: the child frames two blocks and confirms, and they circle round each other
/// and exchange their letters. It counts no move, and only confirming ends it.
class SwapMode {
public:
    /// Makes the layer, hidden, below the scene's marker "layerDummy5".
    SwapMode(MovieClip& scene, BlockBoard& board, MyClickManager& clicks);

    /// Turns the mode on, with a cover over each of the names that read.
    void dispIrekaePop(const std::vector<WordRun>& names);

    /// The frames' step, after the board's touch step.
    void touchCtrl();
    /// The exchange's step; its last has the board read again.
    void changeBlockAnime();

    bool isExchanging() const { return changeAnimeCnt_ > 0; }

private:
    void cover(const std::vector<WordRun>& names);
    void changeBlocks();
    void turnBlocks() const;
    void finishExchange();
    void restack(const QString& marker) const;
    Sprite& kakuteiButton() const { return layer_->child("uiSet.uiObj.kakuteiButton"); }

    Sprite& blockField_;
    BlockBoard& board_;
    MyClickManager& clicks_;
    std::shared_ptr<MovieClip> layer_;
    SwapFrames frames_;
    /// The cells being exchanged, the red frame's first.
    std::array<PositionIndex, 2> cells_;
    int changeAnimeCnt_ = 0;
};

} // namespace tobuna
