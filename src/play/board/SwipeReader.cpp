/*
 * Follows a finger on the board and turns its travel into a direction and four cells to try.
 * press(), move() and release() only record points and the touch flag; step() does the timing and
 * calls judge(). It sees a press begin or end by comparing the flag with its value at the previous
 * step.
 */
#include "play/board/SwipeReader.h"

#include "play/board/Cells.h"

#include <cmath>

namespace tobuna {
namespace {

std::optional<MoveDir> swipeDirection(QPointF travel) {
    // Equal parts count as vertical, so a travel of (6, 6) reads as down.
    const bool sideways = std::abs(travel.x()) > std::abs(travel.y());
    const double length = sideways ? travel.x() : travel.y();
    if (std::abs(length) <= SwipeReader::SWIPE_WIDTH_MIN) {
        return std::nullopt;
    }
    if (sideways) {
        return length > 0 ? MoveDir::MOVE_DIR_RIGHT : MoveDir::MOVE_DIR_LEFT;
    }
    return length > 0 ? MoveDir::MOVE_DIR_DOWN : MoveDir::MOVE_DIR_UP;
}

std::array<PositionIndex, 4> swipeCandidates(QPointF pressed) {
    const PositionIndex cell = cellUnder(pressed);
    const QPointF fromCenter = pressed - centerOf(cell);
    // The finger's quarter of the cell picks the neighbours; a press exactly on the centre goes
    // right and down.
    const PositionIndex side{fromCenter.x() < 0 ? -1 : 1, 0};
    if (fromCenter.y() < 0) {
        const PositionIndex above = cell + stepOf(MoveDir::MOVE_DIR_UP);
        return {cell, above, cell + side, above + side};
    }
    const PositionIndex below = cell + stepOf(MoveDir::MOVE_DIR_DOWN);
    return {cell, cell + side, below, below + side};
}

} // namespace

void SwipeReader::press(QPointF point) {
    fieldTouchFlg_ = true;
    ++pressCount_;
    moveSta_ = moveEnd_ = point;
}

void SwipeReader::move(QPointF point) {
    if (fieldTouchFlg_) {
        moveEnd_ = point;
    }
}

std::optional<Swipe> SwipeReader::step(Millis now, bool judging) {
    if (fieldTouchFlg_ && !fieldTouchFlgPrev_) {
        swipeStartTime_ = now;
    }
    const bool due = fieldTouchFlg_ ? now - swipeStartTime_ > SWIPE_INTERVAL : fieldTouchFlgPrev_;
    std::optional<Swipe> swipe;
    if (judging && due && now - lastSwipedTime_ > SWIPE_INTERVAL2) {
        // Cleared even if judge() finds no swipe, and copied to fieldTouchFlgPrev_ below, so the
        // same press is not judged again.
        fieldTouchFlg_ = false;
        swipe = judge();
    }
    fieldTouchFlgPrev_ = fieldTouchFlg_;
    return swipe;
}

std::optional<Swipe> SwipeReader::judge() const {
    const auto dir = swipeDirection(moveEnd_ - moveSta_);
    return dir ? std::optional(Swipe{*dir, swipeCandidates(moveSta_)}) : std::nullopt;
}

} // namespace tobuna
