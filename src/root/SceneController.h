#pragma once

#include "root/BaseScene.h"
#include "root/FrameRateGate.h"
#include "root/Loading.h"
#include "root/SceneChangeAd.h"
#include "root/SceneId.h"
#include "services/LuPushIOS.h"

#include <map>

namespace tobuna {

using SceneFactory = std::function<std::shared_ptr<BaseScene>()>;

/// Owns the current scene and replaces it behind the curtain. The old scene stops acting at once; when the
/// curtain covers the screen it is deleted, the new one is built and the saved data is backed up; the curtain
/// opens, and the new scene starts, once the device keeps its frame rate and no interstitial is up.
class SceneController {
public:
    /// Called as a change begins, with the scene that is being left, if any.
    using ChangeHook = std::function<void(std::optional<SceneId> maeScene)>;

    SceneController(Main& main, ChangeHook callChangeFunction);
    SceneController(const SceneController&) = delete;
    SceneController& operator=(const SceneController&) = delete;

    const std::shared_ptr<Loading> loading;
    /// Push prompts since the last resume.
    int pushCnt = 0;

    void registScence(SceneId id, SceneFactory factory) { sceneArr_.emplace(id, std::move(factory)); }

    /// The frame-rate gate: the percentage of the expected frames, and the seconds within which they must
    /// come.
    void set_fps_ok_per(int per) { defaultRule_.share = per / PERCENT; }
    void set_fps_ok_sec(double sec) { defaultRule_.seconds = sec; }
    /// The same, until the next change has finished.
    void onetime_set_fps_ok_per(int per) { onetime_fps_ok_per_ = per / PERCENT; }
    void onetime_set_fps_ok_sec(double sec) { onetime_fps_ok_sec_ = sec; }

    /// A request during a change restarts it towards the new scene. An unregistered scene is a programming
    /// error: the change throws std::logic_error when it comes to build it.
    void toScene(SceneId target);

    /// For the hook: asks for an interstitial in the change that is beginning.
    void showInterSceneChange() { ad_.request(); }

    /// The push registration, once for each installation and never on Android.
    void push_display();

    /// Forward to the running scene; during a change there is none.
    void _chudan();
    void _active();

    /// The scene that has started and has not been asked to leave, or null.
    BaseScene* runningScene() const { return changeStep_.active() ? nullptr : targetScene_.get(); }

private:
    static constexpr double PERCENT = 100;

    void beginChange();
    void changeStep();
    void swapScenes();
    void deleteOldScene();
    void buildNewScene();
    void finishChange();
    void tellScene(void (IFScene::*operation)());

    Main& main_;
    ChangeHook callChangeFunction_;
    std::map<SceneId, SceneFactory> sceneArr_;

    SceneId targetClass_ = SceneId::TitleScene;
    std::shared_ptr<BaseScene> targetScene_;
    std::optional<SceneId> beforeClass_;
    std::shared_ptr<BaseScene> beforeScene_;
    bool firstLoadFlg_ = false;

    FrameRateGate gate_;
    FrameRateGate::Rule defaultRule_;
    std::optional<double> onetime_fps_ok_per_;
    std::optional<double> onetime_fps_ok_sec_;

    SceneChangeAd ad_;
    std::optional<LuPushIOS> push_;
    /// Active while a change runs.
    Subscription changeStep_;
};

} // namespace tobuna
