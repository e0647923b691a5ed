#pragma once

#include "play/board/BlockBoard.h"

namespace tobuna {

/// The red and the green frame with which the child chooses two blocks to exchange. A frame stands on a free
/// block, one that is in no name, and can be dragged to another.
class SwapFrames {
public:
    /// The frames lie on top of `layer`, which has the scene's coordinates.
    SwapFrames(MovieClip& layer, const BlockBoard& board);

    /// Puts the frames on the first two free blocks in reading order, as far as there are any.
    void place();
    void hide();

    /// The step of a frame, after the board's touch step.
    void dragCtrl();

    /// The framed cells, the red frame's first.
    const std::vector<PositionIndex>& changePositions() const { return changePositions_; }

private:
    bool isFree(PositionIndex cell) const;
    std::optional<std::size_t> frameOn(PositionIndex cell) const;
    void drop(PositionIndex cell);
    void settle();

    const BlockBoard& board_;
    std::vector<std::shared_ptr<Bitmap>> selectFrames_;
    std::vector<PositionIndex> changePositions_;
    std::optional<std::size_t> movingFrameNo_;
    int seenPresses_ = 0;
};

} // namespace tobuna
