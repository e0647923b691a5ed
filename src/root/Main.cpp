/*
 * Starts the game from one constructor: the member list makes the managers, then the body connects
 * the application's signals, sets up ads and sound, and begins the first scene change. After that,
 * control returns through callbacks: stage signals lead to mainShori or _onActivate, the scene
 * controller calls callSceneChange as a change begins, and the video and share hooks reach
 * adManager and mainShori. state.chudanFlg is the shared mark of a suspended app.
 */
#include "root/Main.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tobuna {
namespace {

constexpr double PRESS_BRIGHTNESS = -0.3;
constexpr int NARROW_RECTANGLE_WIDTH = 375;
constexpr int IDLE_INTERSTITIAL_SEC = 60;

// What must have happened before an interstitial is asked for on leaving a play.
constexpr int INTERSTITIAL_CLEAR_CNT = 4;
constexpr int INTERSTITIAL_SEC = 80;
constexpr int INTERSTITIAL_PLAY_CNT = 2;

// The frame-rate gate of a scene change, and the shorter one of the launch.
constexpr int GATE_PERCENT = 80;
constexpr double GATE_SEC = 1;
constexpr int LAUNCH_GATE_PERCENT = 60;
constexpr double LAUNCH_GATE_SEC = 0.1;

Main* livingRoot = nullptr;

} // namespace

Main::Instance::Instance(Main& main) {
    // A throw leaves livingRoot as it was: the destructor does not run for an object whose
    // constructor threw, so the running game keeps its place.
    if (livingRoot) {
        throw std::logic_error("the game is already running");
    }
    livingRoot = &main;
}

Main::Instance::~Instance() {
    // This also runs when a later part of the building throws, which frees the place for another
    // attempt.
    livingRoot = nullptr;
}

Main::Main(Stage& onStage, const Platform& onPlatform, Settings appSettings,
           const std::map<SceneId, SceneFactory>& scenes)
    : instance_(*this), stage(onStage), platform(onPlatform), settings(std::move(appSettings)),
      dbErrorScreen(stage, state), so(platform.files, platform.device.info(), settings.appPrefix,
                                      std::bind_front(&DbErrorScreen::disp_err_pop, &dbErrorScreen)),
      mainShori(setUpDisplay()), myClickManager(stage, PRESS_BRIGHTNESS),
      soundMaster(platform.audio, stage, state, so.data), soundDG(soundMaster, stage.library()),
      bitmapDataMaster(stage.library()), textManager(platform.files), pro(textManager),
      adManager({*this, *this, stage, settings, state, myClickManager, soundMaster, platform.device,
                 platform.files, platform.http, platform.webViews, platform.random}),
      ad_footer(adManager.addFotter()), ad_rectan_375(adManager.addRectangle(NARROW_RECTANGLE_WIDTH)),
      ad_rectan_600(adManager.addRectangle()),
      videoRewards(platform.sdks, platform.device.info(), platform.random, videoHooks()),
      myTW(platform.sdks.extensions, platform.device),
      myShare(platform.sdks.share, platform.device.info(), platform.files, state, shareHooks()),
      myFireBase(platform.sdks.analytics, fetchContext(), settings, platform.device.info(), platform.files),
      myTenjin(platform.sdks.extensions, fetchContext(), settings, platform.device.info()),
      myDB(platform.http, stage.timers(), platform.random),
      sceneController(*this, std::bind_front(&Main::callSceneChange, this)) {
    name = "Main";
    // applicationHooks_ is the last member and so is destroyed first, before the managers that
    // these callbacks use.
    applicationHooks_.push_back(stage.onActivate.connect([this] { _onActivate(); }));
    applicationHooks_.push_back(stage.onDeactivate.connect([this] { mainShori._chudan(); }));
    applicationHooks_.push_back(stage.onExiting.connect([this] { mainShori._exit(); }));
    setUpAds();
    soundDG.regist();
    soundMaster.muteSet();
    videoRewards.create(fetchContext(), settings);
    writeFirstRunValues();
    sendInstallPing();
    startFirstScene(scenes);
}

Main::~Main() {
    // The scenes go with their controller, while the managers that they use are still there.
    removeChildren();
}

Main& Main::getInstance() {
    // A root must be alive; the assertion checks this in debug builds only.
    Q_ASSERT(livingRoot);
    return *livingRoot;
}

void Main::setFrameRate(int fps) {
    state.fps = fps;
    // While suspended the stage stands at rate 0, and setting it here would start the frames
    // again; MainShori::_active applies state.fps later.
    if (!state.chudanFlg) {
        stage.setFrameRate(fps);
    }
}

bool Main::getToStageSelectFlg() {
    // The exchange comes first in the expression, so the mark of a long absence is used up even
    // when toStageSelectFlg_ is false.
    return !std::exchange(fukkiFlg_, false) && toStageSelectFlg_;
}

bool Main::reviewCheck() const {
    return adManager.sinsaCheck() && clearCntCalc() >= REVIEW_CLEAR_CNT;
}

/// Part of the building, because the ad units read the displayed size when they are made.
MainShori Main::setUpDisplay() {
    MainShori lifeCycle(*this);
    // Runs while the members are still being made, so _constract may use only what is declared
    // above mainShori: stage, platform, settings and state among them.
    lifeCycle._constract();
    return lifeCycle;
}

FetchContext Main::fetchContext() {
    return {platform.http, stage.timers(), state.chudanFlg};
}

VideoHooks Main::videoHooks() {
    return {[this] { adManager._videoStart(); }, [this] { adManager._videoLeft(); },
            [this] { adManager._videoEnd(); }};
}

ShareHooks Main::shareHooks() {
    return {.suspend = [this] { mainShori._chudan(); },
            .resumeWithoutAd =
                [this] {
                    // Must be set before _active, which reads it to resume in place, without the
                    // return to the title and without an interstitial.
                    adManager.fukki_no_ad = true;
                    mainShori._active();
                }};
}

void Main::setUpAds() {
    Library& library = stage.library();
    adManager.useJishaZengamen();
    adManager.useJishaWall(library.picture("JishaHaikei"), library.picture("JishaCloseBtn"),
                           library.picture("JishaTitle"));
    // The game has nothing to do when an interstitial opens or closes.
    const auto ignore = [](bool /*isVideo*/, InterKubun /*kubun*/) {};
    adManager.useInterAdMC(ignore, ignore);
    adManager.interAdMC->setHouchiDispSec(IDLE_INTERSTITIAL_SEC);
    adManager.interAdMC->setHouchiOn(true);
    adManager.interAdMC->setChudanFukkiOn(true);
}

void Main::writeFirstRunValues() {
    if (so.data.get(keys::ini) == 0) {
        so.data.set(keys::ini, 1);
        so.data.create(keys::op, keys::ed, keys::review, keys::soundNg, keys::clearStageNum,
                       keys::curStageNo);
        so.flush();
    }
}

void Main::sendInstallPing() {
    if (so.data.get(keys::install) == 0) {
        myDB._install(settings.domain, settings.appPrefix, so,
                      platform.device.info().isIOS() ? MyDB::OS_IOS : MyDB::OS_OTHER);
    }
}

void Main::startFirstScene(const std::map<SceneId, SceneFactory>& scenes) {
    for (const auto& [id, factory] : scenes) {
        sceneController.registScence(id, factory);
    }
    sceneController.set_fps_ok_per(GATE_PERCENT);
    sceneController.set_fps_ok_sec(GATE_SEC);
    // The one-time values must stand before toScene, which reads them as it opens the gate. The
    // launch thus asks for a share of 0.6 within 0.1 s, and later changes for 0.8 within 1 s.
    sceneController.onetime_set_fps_ok_per(LAUNCH_GATE_PERCENT);
    sceneController.onetime_set_fps_ok_sec(LAUNCH_GATE_SEC);
    sceneController.toScene(SceneId::TitleScene);
    // Adding the files after toScene is early enough: toScene only begins the change, and the
    // files are parsed in a later frame step, just before the first scene is built.
    for (int stageNo = 1; stageNo <= pro.getStageDataNum(); ++stageNo) {
        textManager.addFile(Pro::stageFileName(stageNo));
    }
}

void Main::callSceneChange(std::optional<SceneId> maeScene) {
    if (maeScene != SceneId::PlayScene && maeScene != SceneId::ChallengeScene) {
        return;
    }
    ++playCnt_;
    // With 4 stages cleared and 80 s gone by, the first play left makes playCnt_ 1 and asks for
    // nothing; the second makes it 2, asks, and sets it back to 0. If only 50 s have passed at the
    // second, the count is kept, and a later play can ask as soon as the time is reached.
    if (clearCntCalc() >= INTERSTITIAL_CLEAR_CNT && adManager.getLastInterSec() >= INTERSTITIAL_SEC &&
        playCnt_ >= INTERSTITIAL_PLAY_CNT) {
        playCnt_ = 0;
        sceneController.showInterSceneChange();
    }
}

int Main::clearCntCalc() const {
    return static_cast<int>(std::ranges::count_if(so.data.get(keys::stageStatuses), Pro::isCleared));
}

void Main::_onActivate() {
    myTenjin.onActivate();
    // Remembered before myShare.onActivate(), whose hook can resume the app and clear chudanFlg.
    // The steps for a return must still run then, and the second _active() does nothing.
    const bool wasSuspended = state.chudanFlg;
    if (wasSuspended && mainShori.wasAwayLong()) {
        fukkiFlg_ = true;
    }
    myShare.onActivate();
    if (wasSuspended) {
        mainShori._active();
        myFireBase._fukki();
        myTenjin._fukki();
    }
}

} // namespace tobuna
