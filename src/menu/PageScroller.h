#pragma once

#include "menu/Pages.h"
#include "platform/Clock.h"
#include "runtime/Signal.h"

#include <deque>
#include <optional>

namespace tobuna {

/// How the stage select's pages move: the drag under the finger, the snap after it, and the arrows' wipe. It
/// knows no pictures, only how far the current page stands from the centre. A wipe never runs together with
/// a drag or a snap, and each of them ends with that offset at exactly 0.
class PageScroller {
public:
    /// A touch moves nothing until it is this old.
    static constexpr Millis SWIPE_TIME_MIN = 50;
    /// The frames of a snap.
    static constexpr int PLUS_SC_CNT_MAX = 12;

    explicit PageScroller(const Clock& clock) : clock_(clock) {}

    /// Another page has become the current one.
    Signal<PageTurn> onTurn;
    /// The offset now counts from the new current page, so the pages are to be built around it.
    Signal<> onRecentre;

    double offset() const { return offset_; }
    bool isSnapping() const { return addScWidth_ != 0; }
    /// The pages are moving for an arrow.
    bool isWiping() const { return pageWipeStat_ == PW_STAT_ACT || pageWipeStat_ == PW_STAT_FIN; }

    /// Ignored unless the pages are at rest.
    void onDownField(double x);
    void onMoveField(double x);
    void onUpField() { fieldTouchFlg_ = false; }
    /// Asks for a wipe; refused, with false, unless the pages are at rest.
    bool requestWipe(PageTurn turn);

    // The parts of the frame step, in order. Each does nothing while it has nothing to do.

    /// Follows the finger, and decides the snap when it has let go.
    void touchCtrl();
    /// Turns the page for the wipe that was asked for.
    void startWipe();
    /// One frame of the wipe.
    void changePage();
    /// One frame of the snap.
    void plusScrollCtrl();

private:
    enum WipeState { PW_STAT_NONE, PW_STAT_PREACT, PW_STAT_ACT, PW_STAT_FIN };

    bool isAtRest() const;
    void followFinger();
    void startSnap();
    void pageCtrl();

    const Clock& clock_;
    double offset_ = 0;

    bool fieldTouchFlg_ = false;
    bool fieldTouchFlgPrev_ = false;
    Millis downTime_ = 0;
    double moveEndX_ = 0;
    /// Where the finger was at the last drag step, or at the press.
    double preMoveX_ = 0;
    std::deque<double> recentMoves_;

    /// The whole distance of the running snap.
    double addScWidth_ = 0;
    int plusScCnt_ = 1;

    std::optional<PageTurn> requestedTurn_;
    WipeState pageWipeStat_ = PW_STAT_NONE;
    int wipeDir_ = 0;
    int changePageAnimeTotal_ = 0;
};

} // namespace tobuna
