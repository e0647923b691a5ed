/*
 * Carries out suspension and resumption as a pair around state.chudanFlg. _chudan sets the flag,
 * silences everything, saves the time in lastAppData and stops the frames; _active clears the
 * flag, restores the frame rate and then either goes to the title or continues in place, perhaps
 * with an interstitial. The saved time decides between the two, and marks left by the share sheet
 * and the push prompt can change the outcome.
 */
#include "root/MainShori.h"

#include "core/DisplaySize.h"
#include "root/Main.h"

#include <algorithm>
#include <utility>

namespace tobuna {
namespace {

QSize displayedSizeOn(const DeviceInfo& device) {
    const QSize filled = fillingSize(device);
    return {filled.width(), std::min(filled.height(), RunningState::displayHeightMax)};
}

} // namespace

// Called while Main is still being built, so it must not touch the managers declared after
// mainShori.
void MainShori::_constract() {
    const QSize size = displayedSizeOn(main_.platform.device.info());
    main_.state.fps = main_.stage.frameRate();
    main_.state.displayWidth = size.width();
    main_.state.displaynHeight = size.height();
    main_.stage.setDisplayedSize(size);
    useScreenAndSound();
}

void MainShori::_chudan() {
    // Several signals and hooks can ask for a suspension; only the first may save the time, or a
    // later one would shorten the absence.
    if (std::exchange(main_.state.chudanFlg, true)) {
        return;
    }
    if (Device& device = main_.platform.device; device.info().isIOS()) {
        device.setKeepAwake(false);
    }
    main_.adManager._adChudanAll();
    main_.soundMaster.chudanBGM();
    main_.soundMaster.chudanSEAll();
    main_.platform.audio.stopAll();
    main_.sceneController._chudan();
    main_.so.data.set(keys::lastAppData, main_.stage.clock().wallSeconds());
    main_.so.flush();
    // Stops the audio again in any frame that still comes, so that a sound started after the stop
    // above does not go on; _active ends this.
    soundStopStep_ = main_.stage.onFrame.connect([this] { main_.platform.audio.stopAll(); });
    main_.myClickManager.moveTimerStopAll();
    main_.stage.setFrameRate(0);
}

void MainShori::_active() {
    RunningState& state = main_.state;
    if (!state.chudanFlg || main_.adManager.auto_active_ng || state.chudanSystemFlg) {
        return;
    }
    soundStopStep_.reset();
    // Taken only once the resume is certain: an early return above leaves the mark for the call
    // that does resume.
    const bool backFromCover = std::exchange(main_.adManager.fukki_no_ad, false);
    main_.adManager.adNG._fukki();
    main_.videoRewards.videoNG->_fukki();
    state.chudanFlg = false;
    main_.stage.setFrameRate(state.fps);
    useScreenAndSound();

    if (!backFromCover && wasAwayLong()) {
        returnToTitle();
    } else {
        resumeInPlace();
        showResumeInterstitial(backFromCover);
    }
}

void MainShori::_exit() {
    main_.platform.device.exit(0);
}

bool MainShori::wasAwayLong() const {
    const std::int64_t suspendedAt = main_.so.data.get(keys::lastAppData);
    // 0 means that no suspension has been saved. With 1000 saved, the answer is false at 1899 and
    // true from 1900 on.
    return suspendedAt != 0 && main_.stage.clock().wallSeconds() - suspendedAt >= CHUDAN_SEC;
}

void MainShori::useScreenAndSound() {
    if (Device& device = main_.platform.device; device.info().isIOS()) {
        device.setKeepAwake(true);
        device.useAmbientAudio();
    }
}

void MainShori::returnToTitle() {
    main_.adManager.interAdMC->clear();
    main_.soundMaster.stopBGM();
    main_.soundMaster.stopSEAll();
    main_.adManager._adStopAll();
    main_.adManager.zengamenCnt = 0;
    main_.sceneController.toScene(SceneId::TitleScene);
}

void MainShori::resumeInPlace() {
    main_.soundMaster.rePlayBGM();
    main_.soundMaster.rePlaySEAll();
    main_.sceneController._active();
    main_.adManager._adActiveAll();
}

void MainShori::showResumeInterstitial(bool backFromCover) {
    AdManager& ads = main_.adManager;
    // Cleared before the tests below, so a push prompt holds back one resume's interstitial at
    // most, even when another condition stops it too.
    const bool backFromPushPrompt = std::exchange(main_.sceneController.pushCnt, 0) > 0;
    // The curtain stays on the display until it has opened, so this covers the opening as well.
    const bool changingScene = main_.sceneController.loading->parent() != nullptr;
    if (backFromPushPrompt || changingScene || ads._is_disp_jishaZengamen() || backFromCover ||
        !ads.interAdMC->getChudanFukkiOn()) {
        return;
    }
    ads.interAdMC->ad()._onActive();
    if (ads._start_interAdMC()) {
        ads.warapCallInterFunctionStart(false, InterKubun::Resume);
    }
}

} // namespace tobuna
