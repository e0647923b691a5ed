/*
 * Runs a scene change as a step on each frame. toScene retires the current scene and beginChange
 * closes the curtain; changeStep then swaps the scenes when the screen is covered, waits for the
 * frame-rate gate and the interstitial, and lets finishChange start the new scene. An active
 * changeStep_ means that a change is running, and runningScene relies on this to hide a scene that
 * has not started.
 */
#include "root/SceneController.h"

#include "root/Main.h"

#include <stdexcept>
#include <utility>

namespace tobuna {

SceneController::SceneController(Main& main, ChangeHook callChangeFunction)
    : loading(std::make_shared<Loading>(main.stage.library())), main_(main),
      callChangeFunction_(std::move(callChangeFunction)), ad_(main.adManager, main.videoRewards) {}

void SceneController::toScene(SceneId target) {
    // Empty at launch, and also when a change is restarted before the swap; beforeScene_ then
    // still holds the old scene for deletion. After the swap, the scene that was built but not
    // started becomes the old one.
    if (targetScene_) {
        beforeClass_ = targetClass_;
        beforeScene_ = std::move(targetScene_);
        beforeScene_->_remove();
    }
    targetClass_ = target;
    beginChange();
}

void SceneController::push_display() {
    const Platform& platform = main_.platform;
    if (platform.device.info().isAndroid() || main_.so.data.get(keys::pushFlg) != 0) {
        return;
    }
    push_.emplace(platform.sdks.notifications, platform.http, main_.stage.clock(), platform.device,
                  main_.settings);
    push_->_regist();
    main_.so.data.set(keys::pushFlg, 1);
    main_.so.flush();
    // The system's prompt takes the place of the full-screen ad, and of the next resume's interstitial.
    ++main_.adManager.zengamenCnt;
    ++pushCnt;
}

void SceneController::_chudan() {
    tellScene(&IFScene::_chudan);
}

void SceneController::_active() {
    tellScene(&IFScene::_active);
}

void SceneController::beginChange() {
    AdManager& ads = main_.adManager;
    ad_.reset();
    if (beforeClass_) {
        ++ads.kirikaeCntNow;
    }
    // The hook may call showInterSceneChange, so it must run after ad_.reset(), which would drop
    // the request, and before loading->close(), which shows whether an ad is wanted.
    callChangeFunction_(beforeClass_);
    ads._stop_jishaZengamen();
    ads._stop_jishaWall();
    ads._stop_interAdMC();

    gate_.open({onetime_fps_ok_per_.value_or(defaultRule_.share),
                onetime_fps_ok_sec_.value_or(defaultRule_.seconds)},
               main_.stage.clock().millis());
    // A restarted change keeps its step; a second connection would count each frame twice.
    if (!changeStep_.active()) {
        changeStep_ = main_.stage.onFrame.connect([this] { changeStep(); });
    }
    main_.addChild(loading);
    loading->close(ad_.isWanted());
    main_.soundMaster.sm.no_play_del_all();
}

void SceneController::changeStep() {
    // A frame whose earlier step suspended the app has already moved the curtain, so the swap cannot wait.
    if (loading->hasJustClosed()) {
        swapScenes();
    }
    if (main_.state.chudanFlg) {
        return;
    }
    gate_.countFrame();
    if (loading->isClosing()) {
        return;
    }
    // The frame in which the gate passes does not open the curtain; the interstitial is first
    // considered in the next one.
    if (!gate_.passed()) {
        gate_.judge(main_.state.fps, main_.stage.clock().millis());
    } else if (!ad_.holdsCurtain(main_.state.fps)) {
        finishChange();
    }
}

void SceneController::swapScenes() {
    deleteOldScene();
    buildNewScene();
    main_.so.backupEXE();
    main_.addChild(loading);
    // Moves the curtain from frame 10 to 11, where hasJustClosed() is false, so the next frame
    // does not swap again.
    loading->hold();
    if (main_.adManager._is_disp_interAdMC()) {
        main_.addChild(main_.adManager.interAdMC);
    }
}

void SceneController::deleteOldScene() {
    if (const auto scene = std::exchange(beforeScene_, nullptr)) {
        scene->_delete();
        main_.myClickManager.removeEventListenerAll(*scene);
        scene->removeFromParent();
    }
}

void SceneController::buildNewScene() {
    const auto factory = sceneArr_.find(targetClass_);
    if (factory == sceneArr_.end()) {
        throw std::logic_error(std::string("★ERROR:") + nameOf(targetClass_) +
                               "はシーンコントローラーに登録されていません！！");
    }
    // Done once, ahead of the factory call, because the first scene needs the parsed stage files.
    if (!std::exchange(firstLoadFlg_, true)) {
        main_.adManager.ad_id = main_.myTW.get_ad_id();
        main_._start();
    }
    targetScene_ = factory->second();
    main_.addChild(targetScene_);
}

void SceneController::finishChange() {
    loading->open();
    // Must come before _start(): if the new scene asks for another change there, beginChange has
    // to connect a new step, and a reset afterwards would cancel it.
    changeStep_.reset();
    onetime_fps_ok_per_.reset();
    onetime_fps_ok_sec_.reset();
    targetScene_->_start();
}

void SceneController::tellScene(void (IFScene::*operation)()) {
    try {
        if (BaseScene* scene = runningScene()) {
            (scene->*operation)();
        }
    } catch (const std::exception&) {
        // The rest of the suspension, the saving above all, must still happen.
    }
}

} // namespace tobuna
