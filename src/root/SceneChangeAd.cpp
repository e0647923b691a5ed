/*
 * Decides frame by frame whether the curtain must wait for an interstitial. After reset and
 * request, holdsCurtain counts out the pause, makes the one try, and then holds for as long as the
 * ad is up.
 */
#include "root/SceneChangeAd.h"

#include <cmath>
#include <utility>

namespace tobuna {
namespace {

/// The pause lasts the frame rate divided by this, after one frame that begins it.
constexpr double NOTICE_PAUSE_DIVISOR = 2.5;

} // namespace

void SceneChangeAd::reset() {
    showInterFlg_ = false;
    cm_disp_checkFlg_ = true;
    inter_hairu_cnt_ = 0;
}

bool SceneChangeAd::holdsCurtain(int fps) {
    if (adManager_._is_disp_interAdMC() || videoRewards_.isVideoPlaying()) {
        return true;
    }
    if (!showInterFlg_) {
        return false;
    }
    // At 30 fps the limit is 12, so counts 0 to 12 hold the curtain for 13 frames, and the try
    // comes in the 14th.
    if (inter_hairu_cnt_ <= std::ceil(fps / NOTICE_PAUSE_DIVISOR)) {
        ++inter_hairu_cnt_;
        return true;
    }
    // The flag falls before the try, so the curtain opens after a failed try, or once the ad has
    // gone.
    return std::exchange(cm_disp_checkFlg_, false) && cm_disp_start();
}

bool SceneChangeAd::cm_hairimasu_check() const {
    return !adManager_._is_disp_interAdMC() &&
           (videoRewards_.isAdAvailable_Inter() || adManager_.sinsaCheck());
}

bool SceneChangeAd::cm_disp_start() {
    video_ = videoRewards_.playAd_Inter([this](bool /*viewed*/) { _interMovieEndFunction(); });
    const bool isVideo = video_.active();
    if (!isVideo && !adManager_._start_interAdMC()) {
        return false;
    }
    adManager_.interAdMC->clear();
    adManager_.warapCallInterFunctionStart(isVideo, InterKubun::SceneChange);
    return true;
}

void SceneChangeAd::_interMovieEndFunction() {
    adManager_.interAdMC->clear();
    adManager_.wrapCallInterFunctionEnd();
}

} // namespace tobuna
