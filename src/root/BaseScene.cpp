/*
 * Ties a scene's life to the stage's frame signal. frameStep_ holds the connection to play_loop():
 * starting, coming back and resuming take it, while removal, waiting and suspension drop it.
 * Subclasses add their own work around these base operations.
 */
#include "root/BaseScene.h"

#include "root/Main.h"

#include <utility>

namespace tobuna {

BaseScene::BaseScene(const QString& symbol)
    : MovieClip(Main::getInstance().stage.library(), symbol), main(Main::getInstance()), so(main.so) {}

void BaseScene::_start() {
    hookFrameStep();
    main.soundMaster.playBGM(bgmTitle);
    initSoundStatus();
    main.ad_footer._start();
    main.setFrameRate(MENU_FRAME_RATE);
}

void BaseScene::play_loop() {
    if (std::exchange(volumeSwitchFlg, false)) {
        switchSoundStatus();
    }
}

void BaseScene::_remove() {
    frameStep_.reset();
    main.myClickManager.removeEventListenerAll(*this);
    main.adManager._adStopAll();
    main.soundMaster.stopSEAll();
    // Takes back any other rate that the scene has set for itself since _start().
    main.setFrameRate(MENU_FRAME_RATE);
}

void BaseScene::_delete() {
    bgmTitle.clear();
}

void BaseScene::_taiki() {
    frameStep_.reset();
    main.ad_footer._stop();
    main.soundMaster.stopBGM();
}

void BaseScene::_fukki() {
    hookFrameStep();
    main.soundMaster.playBGM(bgmTitle);
}

void BaseScene::_chudan() {
    frameStep_.reset();
}

void BaseScene::_active() {
    hookFrameStep();
}

void BaseScene::initSoundStatus() {
    main.soundMaster.muteSet();
}

void BaseScene::switchSoundStatus() {
    // A stored 0 becomes 1, and another value becomes 0. The new value must be stored before
    // muteSet(), which applies the saved mute.
    so.data.set(keys::soundNg, so.data.get(keys::soundNg) == 0 ? 1 : 0);
    main.soundMaster.muteSet();
    so.flush();
}

void BaseScene::hookFrameStep() {
    // A connection already held is kept, so a resume without a suspension before it does not hook
    // the step anew.
    if (!frameStep_.active()) {
        frameStep_ = main.stage.onFrame.connect([this] { play_loop(); });
    }
}

} // namespace tobuna
