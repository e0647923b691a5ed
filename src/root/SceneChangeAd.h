#pragma once

#include "ads/AdManager.h"
#include "ads/video/VideoRewardsPlus.h"

namespace tobuna {

/// The interstitial that may show under the curtain: a short pause to read the curtain's notice, then one
/// try, a network's video first and the in-house page second.
class SceneChangeAd {
public:
    SceneChangeAd(AdManager& adManager, VideoRewardsPlus& videoRewards)
        : adManager_(adManager), videoRewards_(videoRewards) {}

    /// A change begins, with no interstitial wanted so far.
    void reset();
    /// Wants one in this change, unless none could be shown.
    void request() { showInterFlg_ = cm_hairimasu_check(); }
    bool isWanted() const { return showInterFlg_; }

    /// The frame step while the curtain is ready to open; true while it must stay closed. Any interstitial or
    /// video holds it, whether or not this change asked for it.
    bool holdsCurtain(int fps);

private:
    bool cm_hairimasu_check() const;
    bool cm_disp_start();
    void _interMovieEndFunction();

    AdManager& adManager_;
    VideoRewardsPlus& videoRewards_;
    bool showInterFlg_ = false;
    /// The frames of the pause that have passed.
    int inter_hairu_cnt_ = 0;
    /// The one try is still to come.
    bool cm_disp_checkFlg_ = false;
    Subscription video_;
};

} // namespace tobuna
