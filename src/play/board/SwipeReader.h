#pragma once

#include "platform/Clock.h"
#include "play/board/MoveDir.h"

#include <QPointF>

#include <array>
#include <optional>

namespace tobuna {

/// What a judged press asks for.
struct Swipe {
    MoveDir dir;
    /// The pressed cell, then the three neighbours nearest to the finger: a small child's aim is forgiven,
    /// and the first of them that can slide does.
    std::array<PositionIndex, 4> candidates;
};

/// Turns presses on a board into swipes. A press is judged once, when it ends or has lasted SWIPE_INTERVAL,
/// and is then spent. Points are measured from the board's top-left corner.
class SwipeReader {
public:
    static constexpr Millis SWIPE_INTERVAL = 100;
    /// Nothing is judged until this long after a landing.
    static constexpr Millis SWIPE_INTERVAL2 = 50;
    static constexpr double SWIPE_WIDTH_MIN = 5;

    void press(QPointF point);
    void move(QPointF point);
    void release() { fieldTouchFlg_ = false; }
    void noteLanding(Millis now) { lastSwipedTime_ = now; }

    /// The step of a frame. While `judging` is off, a press stays live for as long as the finger is down.
    std::optional<Swipe> step(Millis now, bool judging);

    /// A press is live and not yet judged.
    bool isTouched() const { return fieldTouchFlg_; }
    /// Counts the presses, which tells one from the next when no frame has run between them.
    int pressCount() const { return pressCount_; }
    QPointF start() const { return moveSta_; }
    QPointF end() const { return moveEnd_; }

private:
    std::optional<Swipe> judge() const;

    bool fieldTouchFlg_ = false;
    bool fieldTouchFlgPrev_ = false;
    int pressCount_ = 0;
    QPointF moveSta_;
    QPointF moveEnd_;
    Millis swipeStartTime_ = 0;
    Millis lastSwipedTime_ = 0;
};

} // namespace tobuna
