/*
 * Runs one stage. The board reports slides, marked names and completion through signals, which the
 * strips, samples and move counter display. Buttons raise flags or ask for hints, and play_loop()
 * acts on the flags in a fixed order. stateCtrl() takes the game from its start through play and
 * the clear to the result pop-up, while a found secret or an earned swap runs over several frames
 * inside the same loop.
 */
#include "play/PlayScene.h"

#include "play/StageClearPop.h"
#include "play/board/StartGrid.h"
#include "root/FullScreenClip.h"
#include "root/Main.h"
#include "runtime/display/Backstage.h"

#include <utility>

namespace tobuna {
namespace {

/// The side of the square in whose middle the board stands.
constexpr double STAGE_SIZE = 640;
constexpr int SHUFFLE_NUM = 30;
/// What the picture of a cleared board shows of the scene.
constexpr QRectF CLEAR_PICTURE_AREA(10, 390, 620, 600);
constexpr Millis CLEAR_MUSIC_FADE = 400;

LetterGrid createBlockData(const StageItemData& stage, const StageRules& rules) {
    const auto& placement = stage.getPlacement();
    return placement ? LetterGrid(*placement) : fallbackGrid(rules.side, stage.getNames());
}

} // namespace

// loadStageData() runs while board_ is being built and reads stageData_, rules_ and progress_, so
// the class must declare those three before board_.
PlayScene::PlayScene()
    : BoardScene("PlayScene"), stageData_(main.pro.getCurStageData()),
      rules_(StageRules::of(stageData_.getTroutType(), main.pro.getCurStageNo())),
      progress_(so, main.pro, main.myFireBase), board_(*this, createBlockData(stageData_, rules_),
                                                       loadStageData(), main.stage.clock(), main.soundMaster),
      strips_(*this, board_.origin(), stageData_.getNames() + QStringList{stageData_.getSecretName()}),
      samples_(clip("sampleField"), stageData_.getNames()),
      secretWindow_(*this, stageData_.getSecretName(), progress_.isSecretFound()), moves_(*this, rules_),
      hints_(*this, progress_, samples_, secretWindow_),
      stageClearPop_(install<StageClearPop>("stageClearPop")),
      toSelectPop_(*this, "ToSelectPop", "layerDummy4") {
    // Connected first, so that a report sent by the check or the shuffle below is not lost.
    connectParts();
    const auto backstage = emplaceChild<Backstage>();
    backstage->add(library().clip("ClearAnime"));
    if (!progress_.isSecretFound()) {
        SecretDiscovery::standBy(*backstage, library(), stageData_.getSecretName());
    }
    if (stageData_.getPlacement()) {
        board_.checkCompleteName();
    } else {
        board_.shuffleBlocks(main.platform.random);
    }
}

/// Puts the field in its place, and gives what the board is to be built with.
BlockBoard::Parameters PlayScene::loadStageData() {
    Sprite& blockField = child("blockField");
    // A board 400 wide, for example, gets (640 - 400) / 2 = 120 at the left and the top. The
    // margin is added to the field's present position, so this must run only once for a scene.
    const double margin = (STAGE_SIZE - BLOCK_SIZE * rules_.side) / 2;
    blockField.setPosition(blockField.position() + QPointF(margin, margin));

    WordRules words = WordRules::of(stageData_);
    words.secCompFlg = progress_.isSecretFound();
    const auto makeBlock = [this, &blockField] {
        const auto block = std::make_shared<CharaBlock>(library());
        blockField.addChildBelow(block, blockField.child("layerDummy1"));
        return Block{block, block.get()};
    };
    // The gate is evaluated when it is called, not here. swap_ stays empty until the first earned
    // swap, hence the test before its use.
    return {.rules = std::move(words),
            .blockFactory = makeBlock,
            .pressGate =
                [this] { return gameState_ == State::STATE_PLAYING && !(swap_ && swap_->isExchanging()); },
            .moveCountFlg = true,
            .shuffleCap = SHUFFLE_NUM};
}

void PlayScene::connectParts() {
    reports_.push_back(board_.onSlideEnd.connect([this] { moves_.updateMovesText(board_.movesTotal()); }));
    reports_.push_back(board_.onMarksCleared.connect([this] {
        strips_.clear();
        samples_.clearMarks();
    }));
    reports_.push_back(board_.onNameMarked.connect(std::bind_front(&PlayScene::onNameMarked, this)));
    reports_.push_back(board_.onAllMarked.connect([this] { gameState_ = State::STATE_CLEAR; }));
    reports_.push_back(hints_.onSwapEarned.connect([this] { swapEarned_ = true; }));
}

void PlayScene::onNameMarked(const WordRun& run) {
    strips_.show(run);
    // With a secret position set, the run is taken for the secret word: its letters appear in the
    // secret window, and secretFindAnime() takes over instead of a sample mark and a blink.
    if (board_.secretPos()) {
        secretWindow_.sample().plate().showLetters();
    } else {
        samples_.mark(run.word);
        strips_.startBlink();
    }
}

void PlayScene::_start() {
    BoardScene::_start();
    main.setFrameRate(PLAY_FRAME_RATE);
    wireButtons();
    board_.listen(main.myClickManager);
    hints_.start();
    // Presses are still refused in this state; the first play_loop() that gets as far as
    // stateCtrl() opens the game.
    gameState_ = State::STATE_STARTING;
}

void PlayScene::_remove() {
    BoardScene::_remove();
    hints_.stop();
    if (clearAnimeObj_) {
        // The music that the clear faded out still counts as playing, and would not start again.
        main.soundMaster.stopBGM();
        main.soundMaster.playBGM(MAIN_MUSIC.name);
    }
}

void PlayScene::wireButtons() {
    MyClickManager& clicks = main.myClickManager;
    clicks.addEventListener(child("backStageSelectButton"), [this] {
        backStageSelectPrsFlg_ = true;
        main.soundMaster.playSE("SE_Btn_On");
    });
    clicks.addEventListener(child("hintButton"), [this] {
        if (takesHintButtons()) {
            hints_.askForHelp();
        }
    });
    clicks.addEventListener(secretWindow_.hintButton(), [this] {
        if (takesHintButtons()) {
            hints_.askForSecretHint();
        }
    });
}

bool PlayScene::takesHintButtons() const {
    // Relies on the order of the enum's values: 0 to 2 pass, 4 and 5 do not. swapEarned_ bars
    // further requests until the swap already earned has been offered.
    return gameState_ < State::STATE_CLEAR && !board_.isMoving() && !board_.touch().isTouched() &&
           !board_.swapMode && !swapEarned_;
}

void PlayScene::play_loop() {
    BoardScene::play_loop();
    stageClearPop_.play_loop();
    hints_.play_loop();
    swapCtrl();
    toSelectPop_.play_loop();
    if (backStageSelectFlg_) {
        leaveForStageSelect();
        return;
    }
    if (std::exchange(backStageSelectPrsFlg_, false)) {
        dispToSelectPop();
    }
    hints_.requestCtrl();
    // Whatever stands above this test goes on while the flag is set: the pop-ups, the swap
    // animation and the way out. The board, the strips and the game state stand still.
    if (main.state.chudanFlg) {
        return;
    }
    board_.touchCtrl();
    if (swap_) {
        swap_->touchCtrl();
    }
    board_.blockCtrl();
    strips_.animationCompBitmap();
    board_.soundCtrl();
    stateCtrl();
    secretFindAnime();
    hints_.hintAnime();
}

void PlayScene::dispToSelectPop() {
    const auto onYes = [this] {
        toSelectPop_.close();
        backStageSelectFlg_ = true;
    };
    toSelectPop_.show({{"uiObj.yesButton", onYes}, {"uiObj.noButton", [this] { toSelectPop_.close(); }}});
}

// During the clear animation the state is still STATE_CLEAR, though startClear() has already
// saved. saveClear() is then called a second time, so it has to bear repetition.
void PlayScene::leaveForStageSelect() {
    if (gameState_ == State::STATE_CLEAR) {
        // The clear may have come in this very frame, before its own step could save it.
        progress_.saveClear(rules_.clearLevel(board_.movesTotal()));
    }
    progress_.saveLeaving();
    main.toSceneWithImage(SceneId::TitleScene);
    main.setToStageSelectFlg(true);
}

// An earned swap may wait many frames for its conditions. Its flag is then taken down so that the
// pop-up opens once, and swap_ is kept for later swaps.
void PlayScene::swapCtrl() {
    // Which blocks are free is known only once the board has come to rest.
    if (swapEarned_ && gameState_ == State::STATE_PLAYING && !board_.isMoving() && !board_.secretPos()) {
        swapEarned_ = false;
        if (!swap_) {
            swap_.emplace(*this, board_, main.myClickManager);
        }
        swap_->dispIrekaePop(strips_.runs());
    }
    if (swap_) {
        swap_->changeBlockAnime();
    }
}

void PlayScene::secretFindAnime() {
    const auto& secretPos = board_.secretPos();
    if (!secretPos) {
        return;
    }
    // No discovery yet means that this is the first frame of the show. The secret is saved here
    // rather than at the end, so leaving midway does not lose it.
    if (!discovery_) {
        main.setFrameRate(MENU_FRAME_RATE);
        progress_.saveSecret();
        discovery_.emplace(*this, secretWindow_, *secretPos, board_.origin(), strips_.latest());
    }
    if (discovery_->secretFindAnime()) {
        discovery_.reset();
        // secretPos() has to be empty after this call, or the next frame would begin the show
        // again.
        board_.finishSecret();
        main.setFrameRate(PLAY_FRAME_RATE);
    }
}

// Takes at most one step a call. In STATE_CLEAR an empty clearAnimeObj_ means that the clear has
// yet to begin; once it is set, later calls wait for its last frame.
void PlayScene::stateCtrl() {
    if (gameState_ == State::STATE_STARTING) {
        gameState_ = State::STATE_PLAYING;
    } else if (gameState_ == State::STATE_CLEAR && !clearAnimeObj_) {
        startClear();
    } else if (gameState_ == State::STATE_CLEAR && clearAnimeObj_->isOnLastFrame()) {
        showClearPop();
    }
}

void PlayScene::startClear() {
    main.setFrameRate(MENU_FRAME_RATE);
    board_.hideMovedAnime();
    // Taken after the moved animation is hidden and before ClearAnime is added, so that neither
    // gets into the picture. The area runs from x 10 to 630 and from y 390 to 990.
    stageClearPop_.setClearImage(takeClearPicture());
    stageClearPop_.setSamples(stageData_.getNames());
    progress_.saveClear(rules_.clearLevel(board_.movesTotal()));
    hints_.dismiss();

    clearAnimeObj_ = addFullScreenClip(*this, library(), "ClearAnime", "layerDummy2");
    clearAnimeObj_->gotoAndPlay(2);
    main.soundMaster.stopFadeBGM(CLEAR_MUSIC_FADE);
}

/// Leaves out the pop-ups: one that was opened during a secret's show or an exchange may lie over the board.
PicturePtr PlayScene::takeClearPicture() {
    std::vector<DisplayObject*> covering;
    const DisplayObject* marker = &child("layerDummy2");
    // Walks from the topmost child down to the marker, which must be a direct child because
    // nothing else ends the loop.
    for (auto above = children().rbegin(); above->get() != marker; ++above) {
        // The old value tells which objects were visible. Only those are collected and shown
        // again; one that was already hidden stays hidden.
        if (std::exchange((*above)->visible, false)) {
            covering.push_back(above->get());
        }
    }
    PicturePtr picture = snapshot(CLEAR_PICTURE_AREA);
    for (DisplayObject* object : covering) {
        object->visible = true;
    }
    return picture;
}

void PlayScene::showClearPop() {
    // A question asked during the party would stay open over the result.
    toSelectPop_.close();
    stageClearPop_.setClearLevel(rules_.clearLevel(board_.movesTotal()));
    stageClearPop_.startShowPop();
    // No branch of stateCtrl() matches this state, so the pop-up is started only once.
    gameState_ = State::STAGE_WAIT_END;
    main.ad_footer._stop();
}

} // namespace tobuna
