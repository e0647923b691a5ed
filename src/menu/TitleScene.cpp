/*
 * Polls flags that the two screens raise and turns them into slides. Going forward, play() runs
 * the timeline; going back, backTitleFlg_ makes each frame step it by one. The title's input is
 * off from the start of a slide until the way back has reached frame 1.
 */
#include "menu/TitleScene.h"

#include "core/sound/SoundTable.h"
#include "menu/StageSelectMC.h"
#include "menu/TitleMC.h"
#include "root/Main.h"

namespace tobuna {

TitleScene::TitleScene()
    : BaseScene("TitleScene"), titleMC_(install<TitleMC>("titleMC", main)),
      stageSelectMC_(install<StageSelectMC>("stageSelectMC", main, *this)) {
    main.sceneController.push_display();
    bgmTitle = MAIN_MUSIC.name;
    if (main.getToStageSelectFlg()) {
        skipToEnd();
    }
}

void TitleScene::_start() {
    BaseScene::_start();
    titleMC_._start();
    stageSelectMC_._start();
    if (main.adManager.zengamenCnt == 0) {
        main.adManager._start_jishaZengamen();
    }
    main.ad_footer._stop();
}

void TitleScene::play_loop() {
    BaseScene::play_loop();
    if (backTitleFlg_) {
        stepBack();
    }
    if (!isPlaying() && !backTitleFlg_) {
        stepScreens();
    }
}

void TitleScene::stepBack() {
    // From frame 3, two calls step to 2 and 1, and a third ends the slide.
    if (currentFrame() > 1) {
        prevFrame();
        return;
    }
    backTitleFlg_ = false;
    stageSelectMC_.resetSceneChangeFlg();
    titleMC_.inputEnabled = true;
}

void TitleScene::stepScreens() {
    titleMC_.play_loop();
    stageSelectMC_.play_loop();
    if (titleMC_.getToStageSelectFlg()) {
        // Taken down at once, or the next step of the screens would start the slide again.
        titleMC_.resetToStageSelectFlg();
        titleMC_.inputEnabled = false;
        play();
    }
    if (stageSelectMC_.getBackTitleFlg()) {
        // The challenge may have been released during this visit.
        titleMC_.setChallengeStat();
        stageSelectMC_.resetBackTitleFlg();
        titleMC_.inputEnabled = false;
        backTitleFlg_ = true;
    }
}

void TitleScene::_remove() {
    BaseScene::_remove();
    stageSelectMC_._remove();
}

} // namespace tobuna
