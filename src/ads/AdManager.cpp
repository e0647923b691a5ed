/*
 * Builds the in-house ads as they are switched on or first needed and arbitrates between them: a
 * covering ad that opens closes the others and interrupts the banner and rectangle units. The
 * switch-on calls store settings or create clips, the start and stop calls act on these, and the
 * video calls bracket a network video. Covering clips are shared between the root and this
 * manager, so one that takes itself off the root from its own close button stays alive.
 */
#include "ads/AdManager.h"

#include <utility>

namespace tobuna {

namespace {

constexpr int UNIT_RELOAD_SEC = 60;
constexpr int FOOTER_HEIGHT = 100;
/// The height of a rectangle of the usual width; others keep the proportion.
constexpr int RECTANGLE_HEIGHT = 500;
// A 600 by 500 rectangle placed here spans -1000 to -400 across and -1000 to -500 down, wholly off
// the stage's origin, until it is started over a placeholder.
constexpr QPointF UNPLACED{-1000, -1000};

} // namespace

// addresses_ refers to the member context_, not to the argument, so the argument may be a
// temporary. The interstitial timing counts from this moment.
AdManager::AdManager(const AdContext& context)
    : context_(context), addresses_(context_), adNG(context_),
      lastCMTime(context.stage.clock().wallSeconds()) {}

AdManager::~AdManager() {
    // The root shares the clips, which must not outlive what they refer to.
    const auto takeOffRoot = [](const auto& clip) {
        if (clip) {
            clip->removeFromParent();
        }
    };
    takeOffRoot(jishaZengamen_);
    takeOffRoot(jishaWall_);
    takeOffRoot(interAdMC);
}

void AdManager::useJishaZengamen(double haikei_alpha) {
    jishaZengamenHaikei_alpha_ = haikei_alpha;
    buildJishaZengamen();
}

void AdManager::useJishaWall(PicturePtr haikei, PicturePtr colse_btn, PicturePtr title) {
    wallPictures_ = {std::move(haikei), std::move(colse_btn), std::move(title)};
}

void AdManager::useInterAdMC(InterCallback call_start_movieInter, InterCallback call_end_movieInter) {
    interAdMC =
        context_.root.emplaceChild<InterAdMC>(*this, addresses_.rectangle(RECTANGLE_WIDTH), UNIT_RELOAD_SEC);
    callInterFunctionStart_ = std::move(call_start_movieInter);
    callInterFunctionEnd_ = std::move(call_end_movieInter);
}

// The list never moves its elements, so the returned reference stays valid as more units are
// added. The display width is read now and must already be set.
Ad& AdManager::addFotter() {
    const QSize size(context_.state.displayWidth, FOOTER_HEIGHT);
    Ad& ad = adArr_.emplace_back(*this, addresses_.footer(), UNIT_RELOAD_SEC, size);
    ad._setOnlyDisplayFotter();
    return ad;
}

Ad& AdManager::addRectangle(int width) {
    // Integer division rounds the height down: a width of 300 gives 250, and 500 gives 416.
    const QSize size(width, RECTANGLE_HEIGHT * width / RECTANGLE_WIDTH);
    Ad& ad = adArr_.emplace_back(*this, addresses_.rectangle(width), UNIT_RELOAD_SEC, size);
    ad._set_position_old({UNPLACED, size});
    return ad;
}

void AdManager::_adChudanAll() {
    std::ranges::for_each(adArr_, &Ad::_chudan);
}

void AdManager::_adActiveAll() {
    std::ranges::for_each(adArr_, &Ad::_onActive);
}

void AdManager::_adStopAll() {
    std::ranges::for_each(adArr_, &Ad::_stop);
}

// Runs again at a start, because a stop discards the clip; the stored opacity is what makes the
// rebuild possible. A new opacity does not reach a clip that already exists.
void AdManager::buildJishaZengamen() {
    if (!jishaZengamen_ && jishaZengamenHaikei_alpha_) {
        jishaZengamen_ = std::make_shared<Zengamen>(context_, addresses_);
        jishaZengamen_->set_alpha(*jishaZengamenHaikei_alpha_);
    }
}

// Closing one covering ad resumes the units, so a start interrupts them last.
void AdManager::_start_jishaZengamen() {
    buildJishaZengamen();
    if (!jishaZengamen_) {
        return;
    }
    // Counts attempts, so a start whose load fails at once is included.
    ++zengamenCnt;
    jishaZengamen_->_start();
    // An ad that has failed at once will never report a close, which alone would resume the units.
    if (_is_disp_jishaZengamen()) {
        _stop_interAdMC();
        _stop_jishaWall();
        _adChudanAll();
    }
}

void AdManager::_stop_jishaZengamen() {
    if (_is_disp_jishaZengamen()) {
        jishaZengamen_->call_zengamen_stop();
    }
    jishaZengamen_.reset();
}

// Unlike the full-screen ad, the wall stays open when its page fails, so the others are closed
// without checking that it is still up.
void AdManager::_start_jishaWall() {
    if (!wallPictures_) {
        return;
    }
    if (!jishaWall_) {
        jishaWall_ = std::make_shared<Appjisha>(context_, addresses_, *wallPictures_);
    }
    jishaWall_->_start();
    _stop_interAdMC();
    _stop_jishaZengamen();
    _adChudanAll();
}

void AdManager::_stop_jishaWall() {
    if (_is_disp_jishaWall()) {
        jishaWall_->call_stop();
    }
}

bool AdManager::_start_interAdMC() {
    return interAdMC && interAdMC->_start();
}

void AdManager::_stop_interAdMC() {
    if (interAdMC) {
        interAdMC->_stop();
    }
}

// Both values are stored before the callback runs, even when there is none, so that the end
// callback can repeat them.
void AdManager::warapCallInterFunctionStart(bool interFlg, InterKubun interKubun) {
    interFlg_ = interFlg;
    interKubun_ = interKubun;
    if (callInterFunctionStart_) {
        callInterFunctionStart_(interFlg_, interKubun_);
    }
}

void AdManager::wrapCallInterFunctionEnd() const {
    if (callInterFunctionEnd_) {
        callInterFunctionEnd_(interFlg_, interKubun_);
    }
}

void AdManager::_videoStart() {
    fukki_no_ad = true;
    auto_active_ng = true;
    context_.state.chudanSystemFlg = true;
    // Before the suspension: closing these resumes the units, which would then lie over the video.
    _stop_jishaZengamen();
    _stop_jishaWall();
    // Closing only parks the wall's page for reuse; dropping the clip is what frees its web view.
    // The pictures are kept for building it again.
    jishaWall_.reset();
    context_.host.suspendApp();
    if (interAdMC) {
        interAdMC->ad()._chudan();
    }
}

void AdManager::_videoLeft() {
    videoLeftFlg_ = context_.device.info().isAndroid();
}

void AdManager::_videoEnd() {
    auto_active_ng = false;
    context_.state.chudanSystemFlg = false;
    // Reading the flag also clears it, so leaving one video does not affect the end of the next.
    if (!std::exchange(videoLeftFlg_, false)) {
        context_.host.resumeApp();
    }
}

} // namespace tobuna
