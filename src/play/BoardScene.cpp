/*
 * Keeps the sound button's picture in step with the saved setting and holds the idle interstitial
 * off from _start() to _remove().
 */
#include "play/BoardScene.h"

#include "root/Main.h"

namespace tobuna {

BoardScene::BoardScene(const QString& symbol)
    : BaseScene(symbol), volumeSelectButton_(clip("volumeSelectButton")) {
    showSoundStatus();
}

void BoardScene::_start() {
    BaseScene::_start();
    main.myClickManager.addEventListener(volumeSelectButton_, [this] { volumeSwitchFlg = true; });
    main.adManager.interAdMC->setHouchiOn(false);
}

void BoardScene::_remove() {
    BaseScene::_remove();
    main.adManager.interAdMC->setHouchiOn(true);
}

void BoardScene::switchSoundStatus() {
    BaseScene::switchSoundStatus();
    // Runs after the base call, so the picture and the sound effect follow the setting as that
    // call leaves it.
    showSoundStatus();
    main.soundMaster.playSE(isSoundOn() ? "SE_Btn_On" : "SE_Btn_Off");
}

bool BoardScene::isSoundOn() const {
    return so.data.get(keys::soundNg) == 0;
}

void BoardScene::showSoundStatus() const {
    volumeSelectButton_.gotoAndStop(isSoundOn() ? "ON" : "OFF");
}

} // namespace tobuna
