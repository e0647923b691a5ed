#include "menu/PageScroller.h"

#include <cmath>
#include <numeric>

namespace tobuna {
namespace {

/// This far from the centre, a page gives way to its neighbour.
constexpr double PAGE_SWITCH_DISTANCE = 400;
/// A touch is a flick when its last few drag steps add up to more than the distance.
constexpr std::size_t FLICK_STEPS = 3;
constexpr double FLICK_DISTANCE = 10;
/// Anything shorter is jumped.
constexpr double SHORTEST_SNAP = 10;

// A wipe creeps for a few frames at each end and runs in between.
constexpr int WIPE_FRAMES = 20;
constexpr int WIPE_CREEP_FRAMES = 4;
constexpr double WIPE_CREEP_SHARE = 0.05;

/// The step from frame t - 1 to frame t of a cubic ease-out that covers c in d frames.
double getEaseOutCurVal(int t, double c, double d) {
    return c * (std::pow(t / d - 1, 3) - std::pow((t - 1) / d - 1, 3));
}

double wipeShareOf(int frame) {
    const bool creeps = frame < WIPE_CREEP_FRAMES || frame >= WIPE_FRAMES - WIPE_CREEP_FRAMES;
    return creeps ? WIPE_CREEP_SHARE / WIPE_CREEP_FRAMES
                  : (1 - 2 * WIPE_CREEP_SHARE) / (WIPE_FRAMES - 2 * WIPE_CREEP_FRAMES);
}

} // namespace

bool PageScroller::isAtRest() const {
    return !fieldTouchFlg_ && !fieldTouchFlgPrev_ && !isSnapping() && !requestedTurn_ &&
           pageWipeStat_ == PW_STAT_NONE;
}

void PageScroller::onDownField(double x) {
    if (isAtRest()) {
        fieldTouchFlg_ = true;
        downTime_ = clock_.millis();
        preMoveX_ = moveEndX_ = x;
    }
}

void PageScroller::onMoveField(double x) {
    if (fieldTouchFlg_) {
        moveEndX_ = x;
    }
}

bool PageScroller::requestWipe(PageTurn turn) {
    if (!isAtRest()) {
        return false;
    }
    requestedTurn_ = turn;
    return true;
}

void PageScroller::touchCtrl() {
    if (fieldTouchFlg_ && clock_.millis() - downTime_ >= SWIPE_TIME_MIN) {
        followFinger();
    } else if (!fieldTouchFlg_ && fieldTouchFlgPrev_) {
        startSnap();
    }
    fieldTouchFlgPrev_ = fieldTouchFlg_;
}

void PageScroller::followFinger() {
    const double step = std::trunc(moveEndX_ - std::exchange(preMoveX_, moveEndX_));
    offset_ += step;
    pageCtrl();
    recentMoves_.push_back(step);
    if (recentMoves_.size() > FLICK_STEPS) {
        recentMoves_.pop_front();
    }
}

void PageScroller::startSnap() {
    const double total = std::accumulate(recentMoves_.begin(), recentMoves_.end(), 0.0);
    recentMoves_.clear();
    // A flick counts from the current page, even if the same touch has only just dragged that one in.
    const double target = std::abs(total) > FLICK_DISTANCE ? std::copysign(PAGE_WIDTH, total) : 0;
    if (std::abs(target - offset_) < SHORTEST_SNAP) {
        offset_ = 0;
    } else {
        addScWidth_ = target - offset_;
        plusScCnt_ = 1;
    }
}

void PageScroller::pageCtrl() {
    if (std::abs(offset_) >= PAGE_SWITCH_DISTANCE) {
        onTurn.notify(offset_ < 0 ? PageTurn::Next : PageTurn::Previous);
        offset_ -= std::copysign(PAGE_WIDTH, offset_);
        onRecentre.notify();
    }
}

void PageScroller::plusScrollCtrl() {
    if (!isSnapping()) {
        return;
    }
    offset_ += getEaseOutCurVal(plusScCnt_, addScWidth_, PLUS_SC_CNT_MAX);
    pageCtrl();
    if (plusScCnt_++ == PLUS_SC_CNT_MAX) {
        addScWidth_ = 0;
        offset_ = 0;
    }
}

void PageScroller::startWipe() {
    if (const auto turn = std::exchange(requestedTurn_, std::nullopt)) {
        wipeDir_ = -static_cast<int>(*turn);
        pageWipeStat_ = PW_STAT_PREACT;
        onTurn.notify(*turn);
    }
}

void PageScroller::changePage() {
    switch (pageWipeStat_) {
    case PW_STAT_NONE:
        break;
    case PW_STAT_PREACT:
        changePageAnimeTotal_ = 0;
        [[fallthrough]];
    case PW_STAT_ACT:
        offset_ += wipeDir_ * PAGE_WIDTH * wipeShareOf(changePageAnimeTotal_);
        pageWipeStat_ = ++changePageAnimeTotal_ < WIPE_FRAMES ? PW_STAT_ACT : PW_STAT_FIN;
        break;
    case PW_STAT_FIN:
        offset_ = 0;
        pageWipeStat_ = PW_STAT_NONE;
        onRecentre.notify();
        break;
    }
}

} // namespace tobuna
