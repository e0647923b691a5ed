/*
 * Drives the game from a clock: runDue() fires timers, then at most one frame, in which playheads
 * move before the onFrame listeners run. lastFrameTime_ is a fractional time, from which both
 * runDue() and nextDue() derive the next frame.
 */
#include "runtime/Stage.h"

#include <algorithm>
#include <cmath>

namespace tobuna {

Stage::Stage(const Clock& clock, const QString& assetsDir)
    : clock_(clock), timers_(clock), library_(assetsDir), pointer_(*this),
      lastFrameTime_(static_cast<double>(clock.millis())) {}

Stage::~Stage() {
    // Before the library goes, on which the clips rely.
    removeChildren();
}

void Stage::setFrameRate(int rate) {
    // Time spent at rate 0 must not count, or a frame would be due at once.
    if (frameRate_ == 0) {
        lastFrameTime_ = static_cast<double>(clock_.millis());
    }
    frameRate_ = rate;
}

void Stage::setDisplayedSize(QSizeF size) {
    // A displayed size of 640 by 1300 starts at y -90, showing 90 more above and below.
    displayedArea_ = {QPointF(WIDTH - size.width(), HEIGHT - size.height()) / 2, size};
}

Subscription Stage::addEventListener(const QString& event, Signal<>::Listener listener) {
    return events_[event].connect(std::move(listener));
}

void Stage::dispatchEvent(const QString& event) {
    events_[event].notify();
}

bool Stage::runDue() {
    timers_.runDue();
    const auto now = static_cast<double>(clock_.millis());
    if (frameRate_ == 0 || now < lastFrameTime_ + framePeriod()) {
        return false;
    }
    // Counted from when the frame was due, so that rounding to milliseconds does not slow the rate.
    lastFrameTime_ += framePeriod();
    // After a stall from 0 to 200 at 24 frames a second, the next frame would be due at 83, so
    // counting restarts at 200.
    if (now >= lastFrameTime_ + framePeriod()) {
        lastFrameTime_ = now;
    }
    advanceFrame();
    return true;
}

std::optional<Millis> Stage::nextDue() const {
    const std::optional<Millis> timer = timers_.nextDue();
    if (frameRate_ == 0) {
        return timer;
    }
    // Rounded up, since waking at 41 for a frame due at 41.67 would run nothing.
    const auto frame = static_cast<Millis>(std::ceil(lastFrameTime_ + framePeriod()));
    return std::min(frame, timer.value_or(frame));
}

void Stage::advanceFrame() {
    library_.playheads.advance(*this);
    onFrame.notify();
}

double Stage::framePeriod() const {
    return 1.0 * MILLIS_PER_SECOND / frameRate_;
}

} // namespace tobuna
