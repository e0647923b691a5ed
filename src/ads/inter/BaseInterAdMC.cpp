/*
 * Opens and closes the interstitial and counts the untouched frames after which it opens by
 * itself. Switches and counters live in the manager, while the clip keeps whether it is up and
 * whether the idle break opened it. A frame step applies a pending switch, then counts; a touch on
 * the root sets the count back to zero.
 */
#include "ads/inter/BaseInterAdMC.h"

#include "ads/AdManager.h"

#include <utility>

namespace tobuna {

BaseInterAdMC::BaseInterAdMC(AdManager& adManager, const QString& symbol, const QString& url, int reload_sec)
    : MovieClip(adManager.context().stage.library(), symbol), adManager_(adManager),
      context_(adManager.context()), ad_dummy_(child<DisplayObject>("ad_dummy")),
      ad_(adManager, url, reload_sec, ad_dummy_.bounds().size().toSize()),
      idleStep_(context_.stage.onFrame.connect([this] { idleStep(); })) {
    visible = false;
    stop();
    ad_.shurui = Ad::Shurui::Interstitial;
    ad_._reload();
    ad_._set_position(ad_dummy_);
}

bool BaseInterAdMC::_start() {
    if (!adManager_.sinsaCheck()) {
        return false;
    }
    houtiDisp_ = false;
    // A clip that is already up is not opened again, so its page and registrations stay as they
    // are.
    if (dispFlg_) {
        closeOtherAds();
    } else {
        open();
    }
    return true;
}

bool BaseInterAdMC::_start_houchi() {
    if (!adManager_.sinsaCheck()) {
        return false;
    }
    adManager_.houchiFPSCntNow = 0;
    open();
    houtiDisp_ = true;
    context_.sound.chudanBGM();
    return true;
}

void BaseInterAdMC::_stop() {
    // Lets the end callback run once per opening, however often the clip is stopped.
    if (!dispFlg_) {
        return;
    }
    visible = false;
    ad_._stop();
    dispFlg_ = false;
    houtiDisp_ = false;
    adManager_.houchiFPSCntNow = 0;
    adManager_.wrapCallInterFunctionEnd();
}

void BaseInterAdMC::setHouchiOn(bool flg) {
    adManager_.houchiOn = flg;
    change_flg_ = flg ? IdleSwitch::On : IdleSwitch::Off;
    if (!flg) {
        adManager_.houchiFPSCntNow = 0;
    }
}

void BaseInterAdMC::setHouchiDispSec(int sec) {
    // For example, 60 seconds at 30 frames per second gives 1800 frames.
    adManager_.houchiFPSCntMax = sec * context_.state.fps;
}

void BaseInterAdMC::setChudanFukkiOn(bool flg) {
    adManager_.chudanFukkiOn = flg;
}

bool BaseInterAdMC::getChudanFukkiOn() const {
    return adManager_.chudanFukkiOn;
}

void BaseInterAdMC::clear() {
    adManager_.kirikaeCntNow = 0;
    adManager_.lastCMTime = context_.stage.clock().wallSeconds();
    adManager_.houchiFPSCntNow = 0;
}

void BaseInterAdMC::closeOtherAds() {
    adManager_._stop_jishaWall();
    adManager_._stop_jishaZengamen();
    // Last, because closing a covering ad resumes the units.
    adManager_._adChudanAll();
}

void BaseInterAdMC::open() {
    ad_._reload_sec_over();
    closeOtherAds();
    dispFlg_ = true;
    visible = true;
    ad_._start(ad_dummy_);
    context_.root.addChild(shared_from_this());

    Sprite& close_btn = child("close_btn");
    context_.clicks.removeEventListener(close_btn);
    context_.clicks.addEventListener(close_btn, [this] { _tap(); });
}

void BaseInterAdMC::_tap() {
    // Read before the stop, which clears the flag. Only the idle opening paused the music here.
    if (houtiDisp_) {
        context_.sound.rePlayBGM();
    }
    _stop_and_ad_active();
}

void BaseInterAdMC::_stop_and_ad_active() {
    _stop();
    adManager_._adActiveAll();
}

void BaseInterAdMC::idleStep() {
    if (context_.state.chudanFlg) {
        return;
    }
    applyIdleSwitch();
    // With a period of 1800 the 1800th counted frame opens the clip. The virtual call also picks
    // the idle look, and the start callback follows only a real opening.
    if (isCountingIdleFrames() && ++adManager_.houchiFPSCntNow >= adManager_.houchiFPSCntMax &&
        _start_houchi()) {
        adManager_.warapCallInterFunctionStart(false, InterKubun::Idle);
    }
}

void BaseInterAdMC::applyIdleSwitch() {
    // The initial On is applied at the first step, not in the constructor, where weak_from_this()
    // would still be empty and the touches would be ignored. Off needs no more than the reset,
    // since the manager's switch stops the counting.
    const IdleSwitch pending = std::exchange(change_flg_, IdleSwitch::None);
    if (pending != IdleSwitch::None) {
        adManager_.houchiFPSCntNow = 0;
    }
    if (pending == IdleSwitch::On) {
        // The registration lives as long as the root does, which may be longer than this clip.
        const auto touched = [this, self = weak_from_this()](const PointerEvent&) {
            if (!self.expired()) {
                adManager_.houchiFPSCntNow = 0;
            }
        };
        context_.clicks.removeEventListener(context_.root);
        context_.clicks.addEventListenerDown(context_.root, touched);
        context_.clicks.addEventListenerMove(context_.root, touched);
    }
}

// Frames are not counted while this clip or the full-screen ad is up, so that time does not add to
// the idle period.
bool BaseInterAdMC::isCountingIdleFrames() const {
    return !dispFlg_ && adManager_.houchiFPSCntMax != 0 && adManager_.houchiOn && adManager_.sinsaCheck() &&
           !adManager_._is_disp_jishaZengamen();
}

} // namespace tobuna
