#pragma once

#include "ads/AdManager.h"
#include "ads/video/VideoRewardsPlus.h"
#include "core/BitmapDataMaster.h"
#include "core/DbErrorScreen.h"
#include "core/MyClickManager.h"
#include "core/sound/SoundDG.h"
#include "core/store/MySqlLite.h"
#include "data_type/Pro.h"
#include "platform/Platform.h"
#include "root/MainShori.h"
#include "root/SceneController.h"
#include "services/MyDB.h"
#include "services/MyFireBase.h"
#include "services/MyShare.h"
#include "services/MyTenjin.h"
#include "services/MyTweet.h"

namespace tobuna {

/// The root of the game: the outermost clip, and the owner of every manager, which screens and pop-ups reach
/// through getInstance(). Building it starts the game, and destroying it takes everything down, so that one
/// process can start the game again and again. Only one may live at a time.
class Main final : public Sprite, private AdHost {
    /// Holds the place of the one instance, from before the first manager until after the last.
    struct Instance {
        explicit Instance(Main& main);
        Instance(const Instance&) = delete;
        Instance& operator=(const Instance&) = delete;
        ~Instance();
    } instance_;

public:
    /// Cleared stages before the review prompt may show.
    static constexpr int REVIEW_CLEAR_CNT = 3;

    /// Throws std::logic_error, with nothing built, while another root lives.
    Main(Stage& onStage, const Platform& onPlatform, Settings appSettings,
         const std::map<SceneId, SceneFactory>& scenes);
    ~Main() override;

    static Main& getInstance();

    // In the order of building: each is handed only what stands above it.
    Stage& stage;
    const Platform platform;
    const Settings settings;
    RunningState state;
    DbErrorScreen dbErrorScreen;
    MySqlLite so;
    MainShori mainShori;
    MyClickManager myClickManager;
    SoundMaster soundMaster;
    SoundDG soundDG;
    BitmapDataMaster bitmapDataMaster;
    TextManager textManager;
    Pro pro;
    AdManager adManager;
    Ad& ad_footer;
    Ad& ad_rectan_375;
    Ad& ad_rectan_600;
    VideoRewardsPlus videoRewards;
    MyTweet myTW;
    MyShare myShare;
    MyFireBase myFireBase;
    MyTenjin myTenjin;
    MyDB myDB;
    SceneController sceneController;

    /// The scene change that screens and pop-ups ask for.
    void toSceneWithImage(SceneId target) { sceneController.toScene(target); }

    /// Sets the display's rate and `state.fps` together. A suspended game takes it up when it resumes.
    void setFrameRate(int fps);

    /// Whether title scenes open on their stage-select side from now on.
    void setToStageSelectFlg(bool toFlg) { toStageSelectFlg_ = toFlg; }
    /// Asked once by each title scene. After a long absence the answer is false for once.
    bool getToStageSelectFlg();

    /// Whether the review prompt may show.
    bool reviewCheck() const;

    /// Whether the curtain has opened fully.
    bool isLoadingFrameFin() const { return sceneController.loading->isOnLastFrame(); }

    /// Parses the stage files, just before the first scene is built.
    void _start() { pro.onCompleteLoader(); }

private:
    MainShori setUpDisplay();
    FetchContext fetchContext();
    VideoHooks videoHooks();
    ShareHooks shareHooks();
    void setUpAds();
    void writeFirstRunValues();
    void sendInstallPing();
    void startFirstScene(const std::map<SceneId, SceneFactory>& scenes);

    void callSceneChange(std::optional<SceneId> maeScene);
    int clearCntCalc() const;
    void _onActivate();

    void suspendApp() override { mainShori._chudan(); }
    void resumeApp() override { mainShori._active(); }
    void call_zengamen_ok() override {}
    void call_zengamen_stop() override { adManager._adActiveAll(); }
    void call_zengamen_ng() override { adManager._adActiveAll(); }
    void call_appJisha_stop() override { adManager._adActiveAll(); }

    bool toStageSelectFlg_ = false;
    /// An activation has found the app away for long.
    bool fukkiFlg_ = false;
    /// Plays ended since an interstitial was last asked for.
    int playCnt_ = 0;
    std::vector<Subscription> applicationHooks_;
};

} // namespace tobuna
