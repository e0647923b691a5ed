#pragma once

#include "menu/MenuNotices.h"
#include "menu/PageScroller.h"
#include "menu/PageSets.h"
#include "menu/StageSelectPop.h"

namespace tobuna {

/// The stage-select screen. It conducts the pages, their scrolling, the collection field and the pop-ups, and
/// leads from a tap on a stage through its confirmation to the play scene. Its handlers only take note; the
/// frame step, which its host calls, acts.
class StageSelectMC final : public MovieClip {
public:
    /// The screen is fully shown while the timeline of `prntMC`, its host, stands on its last frame.
    StageSelectMC(Main& main, const MovieClip& prntMC);

    void _start();
    void play_loop();
    void _remove() { popCloseListener_.reset(); }

    /// The title button has been pressed.
    bool getBackTitleFlg() const { return backTitleFlg_; }
    void resetBackTitleFlg() { backTitleFlg_ = false; }
    /// Lets the buttons answer again, after the way back to the title.
    void resetSceneChangeFlg() { sceneChangeFlg_ = false; }

private:
    bool isFullyShown() const { return prntMC_.isOnLastFrame(); }
    void showCounters();
    void buildPages();
    void listenToTouchArea();

    void sceneChangeCtrl();
    void dispStageSelectPop();
    void startStage();

    void onStageSelectButton(const PointerEvent& event);
    void onPopClose();
    void onListButton(PageTurn turn);
    void onTitleButton();
    void onJishaButton();

    Main& main_;
    const MovieClip& prntMC_;
    Sprite& touchArea_;
    StageProgress progress_;
    CollectionField collection_;
    std::shared_ptr<PageSets> pages_;
    PageScroller scroller_;
    MenuNotices notices_;
    std::shared_ptr<StageSelectPop> stageSelectPop_;

    int selectedStageNo_ = Pro::NO_STAGE;
    /// A stage was tapped, and its confirmation is to open.
    bool stagePopFlg_ = false;
    /// The confirmation was answered with yes.
    bool stageSelectedFlg_ = false;
    /// The player is on her way to a stage or to the title, and the buttons refuse.
    bool sceneChangeFlg_ = false;
    bool backTitleFlg_ = false;
    bool jishaWallFlg_ = false;

    Subscription pageTurned_;
    Subscription pagesRecentred_;
    Subscription popCloseListener_;
};

} // namespace tobuna
