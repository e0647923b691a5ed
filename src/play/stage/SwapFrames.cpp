/*
 * Keeps up to two frames on free blocks and lets a drag move one of them at a time.
 * changePositions_ and selectFrames_ share their index, so position 0 belongs to the red frame.
 * Placing, hiding, a new press and a drop all go through settle(), which puts the frames back in
 * line with the positions.
 */
#include "play/stage/SwapFrames.h"

#include <algorithm>
#include <utility>

namespace tobuna {

SwapFrames::SwapFrames(MovieClip& layer, const BlockBoard& board) : board_(board) {
    const auto holder = layer.emplaceChild<Sprite>();
    holder->name = "selectFrames";
    holder->inputEnabled = false;
    for (const char* symbol : {"RedFrame", "GreenFrame"}) {
        selectFrames_.push_back(
            holder->emplaceChild<Bitmap>(layer.library().picture(symbol), Bitmap::CENTER));
        selectFrames_.back()->name = symbol;
    }
}

void SwapFrames::place() {
    const LetterGrid& grid = board_.blocks().letters();
    changePositions_.clear();
    for (int number = 0; number < grid.cellCount() && changePositions_.size() < selectFrames_.size();
         ++number) {
        if (isFree(grid.cellAt(number))) {
            changePositions_.push_back(grid.cellAt(number));
        }
    }
    // Presses made before the frames were placed count as seen, so an old touch picks up no frame.
    seenPresses_ = board_.touch().pressCount();
    settle();
}

void SwapFrames::hide() {
    changePositions_.clear();
    settle();
}

void SwapFrames::dragCtrl() {
    const SwipeReader& touch = board_.touch();
    // A press is known by its count, not by the touch state: with 3 seen and 4 counted, even a
    // touch that has already ended is picked up at its start and dropped at its end in this one
    // step. settle() clears movingFrameNo_, so it must run before the new frame is looked up.
    if (std::exchange(seenPresses_, touch.pressCount()) != touch.pressCount()) {
        settle();
        movingFrameNo_ = frameOn(cellUnder(touch.start()));
    }
    if (!movingFrameNo_) {
        return;
    }
    if (touch.isTouched()) {
        // Only the picture follows the finger; the framed cell stays the same until the drop.
        selectFrames_[*movingFrameNo_]->setPosition(board_.origin() + touch.end());
    } else {
        drop(cellUnder(touch.end()));
    }
}

bool SwapFrames::isFree(PositionIndex cell) const {
    const Block* block = board_.blocks().at(cell);
    return block && !block->charBlock->isCompleteName;
}

std::optional<std::size_t> SwapFrames::frameOn(PositionIndex cell) const {
    const auto found = std::ranges::find(changePositions_, cell);
    return found == changePositions_.end() ? std::nullopt
                                           : std::optional<std::size_t>(found - changePositions_.begin());
}

void SwapFrames::drop(PositionIndex cell) {
    // A drop on an empty cell, on a block in a complete name or on a framed cell, the frame's own
    // included, changes no position, and settle() takes the frame back.
    if (movingFrameNo_ && isFree(cell) && !frameOn(cell)) {
        changePositions_[*movingFrameNo_] = cell;
    }
    settle();
}

/// Ends any drag, and shows each frame that has a cell on that cell.
void SwapFrames::settle() {
    movingFrameNo_.reset();
    for (std::size_t number = 0; number < selectFrames_.size(); ++number) {
        Bitmap& frame = *selectFrames_[number];
        // With one free block the red frame shows, as 0 < 1, and the green one is hidden, as 1 is
        // not.
        frame.visible = number < changePositions_.size();
        if (frame.visible) {
            frame.setPosition(board_.origin() + centerOf(changePositions_[number]));
        }
    }
}

} // namespace tobuna
