/*
 * Turns taps and drags into page scrolls, a confirmation and at last a scene change. The handlers
 * mostly set flags, which play_loop works off each frame in a fixed order: the collection first,
 * then notices and pop-up, then scroller and pages. The scroller's signals link the parts: a turn
 * saves the new page, and a recentre rebuilds the three page sets around the saved one. While
 * sceneChangeFlg_ is set, from a tap on a stage or the title button, the buttons refuse further
 * taps.
 */
#include "menu/StageSelectMC.h"

#include "root/Main.h"
#include "runtime/display/TextField.h"

namespace tobuna {
namespace {

/// A press further down the touch area than this starts no drag.
constexpr double LOWEST_DRAG_Y = 830;
constexpr const char* LIFTED_FIGURES_LAYER = "layerDummy2";
constexpr const char* MENU_POP_LAYER = "layerDummy4";

} // namespace

// progress_ has to be built before collection_, pages_ and notices_, which all take it; members
// are built in the order of their declaration, not of this list.
StageSelectMC::StageSelectMC(Main& main, const MovieClip& prntMC)
    : MovieClip(main.stage.library(), "StageSelectMC"), main_(main), prntMC_(prntMC),
      touchArea_(child("touchArea")), progress_(main.so, main.pro), collection_(main, progress_),
      pages_(touchArea_.emplaceChild<PageSets>(main, progress_, collection_,
                                               std::bind_front(&StageSelectMC::onStageSelectButton, this))),
      scroller_(main.stage.clock()), notices_(main, progress_, *this, MENU_POP_LAYER),
      pageTurned_(scroller_.onTurn.connect([this](PageTurn turn) { progress_.turnPage(turn); })),
      pagesRecentred_(scroller_.onRecentre.connect([this] { buildPages(); })) {
    showCounters();
    buildPages();
}

void StageSelectMC::showCounters() {
    const auto show = [this](const QString& field, const IntKey& key) {
        child<TextField>(field).setText(QString::number(main_.so.data.get(key)));
    };
    show("collectionCounter.curNumText", keys::curColNum);
    show("collectionCounter.allNumText", keys::maxColNum);
    show("clearStarTotal.starNumText", keys::starNum);
}

void StageSelectMC::buildPages() {
    pages_->initStageSelectButtons(isFullyShown());
    for (int pageNo = 0; pageNo < MAX_PAGE_NUM; ++pageNo) {
        // Marks are named from 1, so page 0 selects pageMark1.
        clip(QString("pageMarks.pageMark%1").arg(pageNo + 1))
            .gotoAndStop(pageNo == progress_.curPageNo() ? "selected" : "unselected");
    }
}

void StageSelectMC::_start() {
    MyClickManager& clicks = main_.myClickManager;
    clicks.addEventListener(child("toTitleButton"), [this] { onTitleButton(); });
    clicks.addEventListener(child("prevListButton"), [this] { onListButton(PageTurn::Previous); });
    clicks.addEventListener(child("nextListButton"), [this] { onListButton(PageTurn::Next); });
    clicks.addEventListener(child("jishaButton"), [this] { onJishaButton(); });
    listenToTouchArea();
    // This listener sits on the stage, not in the click manager, so _remove has to drop it
    // separately.
    popCloseListener_ =
        main_.stage.addEventListener(StageSelectPop::SEL_POP_CLOSE_EVENT_NAME, [this] { onPopClose(); });
}

void StageSelectMC::listenToTouchArea() {
    const auto press = [this](const PointerEvent& event) {
        // The limit is in the touch area's own coordinates and holds only for the press; a drag
        // under way may go below it.
        if (const QPointF point = touchArea_.globalToLocal(event.position); point.y() <= LOWEST_DRAG_Y) {
            scroller_.onDownField(point.x());
        }
    };
    const auto move = [this](const PointerEvent& event) {
        scroller_.onMoveField(touchArea_.globalToLocal(event.position).x());
    };
    const auto letGo = [this](const PointerEvent&) { scroller_.onUpField(); };
    main_.myClickManager.addEventListenerDownUp(touchArea_, press, letGo);
    // Leaving the area ends a drag just as letting go does.
    main_.myClickManager.addEventListenerOut(touchArea_, letGo);
    main_.myClickManager.addEventListenerMove(touchArea_, move);
}

void StageSelectMC::play_loop() {
    // While this step returns true it takes the whole frame, and neither pop-ups nor scrolling are
    // stepped.
    if (collection_.play_loop()) {
        return;
    }
    notices_.play_loop();
    if (stageSelectPop_) {
        stageSelectPop_->play_loop();
    }
    scroller_.touchCtrl();
    if (stageSelectedFlg_) {
        startStage();
        return;
    }
    sceneChangeCtrl();
    scroller_.changePage();
    // An empty result equals no page number, so this holds only in the frame in which that page's
    // unlock ends.
    if (pages_->stageReleaseAnimation() == StageProgress::CHALLENGE_PAGE) {
        notices_.announceChallenge();
    }
    scroller_.plusScrollCtrl();
    // Read after the scroll steps, so the pages take this frame's position.
    pages_->x = scroller_.offset();
    inputEnabled = !scroller_.isWiping();

    if (isFullyShown()) {
        // The rebuild now passes the full view, which releases the page and clears the pending
        // mark, so this happens once.
        if (pages_->isReleasePending()) {
            buildPages();
        }
        notices_.findDue();
    }
}

void StageSelectMC::sceneChangeCtrl() {
    scroller_.startWipe();
    if (std::exchange(jishaWallFlg_, false)) {
        main_.adManager._start_jishaWall();
    }
    // The snap is tested first, so that a tap stays noted until the pages have come to rest.
    if (!scroller_.isSnapping() && std::exchange(stagePopFlg_, false)) {
        // A drag that began on the button may have carried its page away.
        if (pageOfStage(selectedStageNo_) == progress_.curPageNo()) {
            dispStageSelectPop();
        } else {
            // Drops the tap and lets the buttons answer again.
            sceneChangeFlg_ = false;
        }
    }
    notices_.openDue();
}

void StageSelectMC::dispStageSelectPop() {
    if (!stageSelectPop_) {
        stageSelectPop_ = std::make_shared<StageSelectPop>();
        addChildBelow(stageSelectPop_, child(MENU_POP_LAYER));
    }
    stageSelectPop_->setStageNo(selectedStageNo_);
    stageSelectPop_->setStageStatus(progress_.status(selectedStageNo_));
    stageSelectPop_->setStageLevel(main_.pro.getStageData(selectedStageNo_).getStageLevel());
    collection_.moveFigures(selectedStageNo_, child(LIFTED_FIGURES_LAYER));
    stageSelectPop_->startShowPop();
}

void StageSelectMC::onPopClose() {
    // Yes keeps the buttons locked and has the frame step start the stage; no frees them.
    stageSelectedFlg_ = sceneChangeFlg_ = stageSelectPop_->isYesPressed();
    // A rebuild of the pages has put the figures back already.
    if (!child(LIFTED_FIGURES_LAYER).children().empty()) {
        collection_.moveFigures(selectedStageNo_, pages_->centreField());
    }
}

void StageSelectMC::startStage() {
    main_.pro.setCurStageNo(selectedStageNo_);
    main_.so.data.set(keys::curStageNo, selectedStageNo_);
    main_.so.flush();
    main_.toSceneWithImage(SceneId::PlayScene);
}

void StageSelectMC::onStageSelectButton(const PointerEvent& event) {
    if (!sceneChangeFlg_ && !scroller_.isSnapping()) {
        stagePopFlg_ = sceneChangeFlg_ = true;
        // The key is the stage number that the tray gave the button when it last showed a stage.
        selectedStageNo_ = main_.myClickManager.getKey(event);
        main_.soundMaster.playSE("SE_Btn_On");
    }
}

void StageSelectMC::onListButton(PageTurn turn) {
    // requestWipe stands last because it has an effect: it is asked only when the other conditions
    // allow a wipe, and a refusal stays silent.
    if (!sceneChangeFlg_ && !pages_->isCoverOpening() && scroller_.requestWipe(turn)) {
        main_.soundMaster.playSE("SE_Btn_On");
    }
}

void StageSelectMC::onTitleButton() {
    if (!sceneChangeFlg_) {
        backTitleFlg_ = sceneChangeFlg_ = true;
        main_.soundMaster.playSE("SE_Btn_On");
    }
}

void StageSelectMC::onJishaButton() {
    // A second tap before the frame step finds the flag set and does nothing.
    if (!sceneChangeFlg_ && !std::exchange(jishaWallFlg_, true)) {
        main_.soundMaster.playSE("SE_Btn_On");
    }
}

} // namespace tobuna
