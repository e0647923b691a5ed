/*
 * Runs a challenge against the clock, from the start clip to the result. play_loop is the frame
 * step: it moves the pop-ups, waits at the start gate, then steps board, state and clock.
 * gameState_ goes from waiting through starting and playing to clear, reached when time or names
 * run out, and ends with the result on show. Buttons for leaving set flags that play_loop acts on,
 * and the question whether to leave stops the clock while it is open.
 */
#include "challenge/ChallengeScene.h"

#include "challenge/FinishPop.h"
#include "challenge/rules/TopTen.h"
#include "root/FullScreenClip.h"
#include "root/Main.h"
#include "runtime/display/TextField.h"

#include <algorithm>
#include <utility>

namespace tobuna {
namespace {

QStringList namesOfClearedStages(const Main& main) {
    return ChallengePool::clearedNames(main.pro.getAllStageData(), main.so.data.get(keys::stageStatuses));
}

} // namespace

ChallengeScene::ChallengeScene()
    : BoardScene("ChallengeScene"),
      board_(
          *this, namesOfClearedStages(main), [this] { return gameState_ == State::STATE_PLAYING; },
          main.stage.clock(), main.platform.random, main.soundMaster),
      clock_(main.stage.clock()), timeCnt_(clip("timeCnt")),
      startAnime_(addFullScreenClip(*this, library(), "ChalleStartAnime", "layerDummy3")),
      challeExpPop_(*this, "ChallengeExpPop", "layerDummy3"), toTitlePop_(*this, "ToTitlePop", "layerDummy4"),
      finishPop_(install<FinishPop>("finishPop")),
      caught_(board_.onCatch.connect([this](const QString& caught) { onCatch(caught); })) {
    timeCnt_.show(ChallengeClock::START_SECONDS);
    showScore("scoreText", 0);
    showScore("maxScoreText", so.data.get(keys::challengeScores, 0));
    // The explanation appears until it has been closed once; closing it saves the flag.
    if (!so.data.get(keys::isChallengeExp)) {
        challeExpPop_.show({{"uiObj.closeButton", [this] { onChalleExpPopClose(); }}});
    }
}

void ChallengeScene::_start() {
    BoardScene::_start();
    main.myClickManager.addEventListener(child("backTitleButton"), [this] { onBackTitleButton(); });
    board_.listen(main.myClickManager);
}

void ChallengeScene::play_loop() {
    BoardScene::play_loop();
    // The pop-ups move before the start gate is asked, since the gate stays shut while the
    // explanation is open and that pop-up must still run.
    finishPop_.play_loop();
    toTitlePop_.play_loop();
    challeExpPop_.play_loop();
    if (!passStartGate()) {
        return;
    }
    if (backTitleFlg_) {
        so.flush();
        main.toSceneWithImage(SceneId::TitleScene);
        return;
    }
    if (std::exchange(backTitlePrsFlg_, false)) {
        dispToTitlePop();
    }
    // The slide comes before the clock, so a name caught by it adds its seconds before clockCtrl
    // looks for zero. catchCtrl has no condition on the state, so catches still showing when the
    // game ends can play out.
    board_.slideCtrl();
    stateCtrl();
    clockCtrl();
    board_.catchCtrl();
}

void ChallengeScene::_chudan() {
    BoardScene::_chudan();
    // An interruption asks the question only if the clock is running. With the clock paused the
    // question is already open, and with backTitleFlg_ set the scene is about to close.
    if (gameState_ == State::STATE_PLAYING && !clock_.isPaused() && !backTitleFlg_) {
        dispToTitlePop();
    }
}

// Holds the game back until loading is done, the explanation is closed and the start clip has
// played. Afterwards startAnime_ is null, and the first test lets every later frame through.
bool ChallengeScene::passStartGate() {
    if (!startAnime_) {
        return true;
    }
    if (!main.isLoadingFrameFin() || challeExpPop_.isVisible()) {
        return false;
    }
    // Frame 1 is where the clip waits. Starting it from frame 2 keeps this test from starting it
    // again on the next call.
    if (startAnime_->currentFrame() == 1) {
        startAnime_->gotoAndPlay(2);
    }
    if (startAnime_->isPlaying()) {
        return false;
    }
    std::exchange(startAnime_, nullptr)->removeFromParent();
    main.setFrameRate(PLAY_FRAME_RATE);
    gameState_ = State::STATE_STARTING;
    return true;
}

void ChallengeScene::stateCtrl() {
    switch (gameState_) {
    case State::STATE_STARTING:
        gameState_ = State::STATE_PLAYING;
        // The clock starts here and not in the constructor, so loading, the explanation and the
        // start clip cost no playing time.
        clock_.start();
        break;
    case State::STATE_PLAYING:
        // Running out of names ends the game as well, even with time left.
        if (!board_.pool().hasOpenName()) {
            gameState_ = State::STATE_CLEAR;
        }
        break;
    case State::STATE_CLEAR:
        // timeUpAnime_ doubles as the mark that endGame has run: it is null in the first frame of
        // this state, and later frames just wait for the clip's last frame.
        if (!timeUpAnime_) {
            endGame();
        } else if (timeUpAnime_->isOnLastFrame()) {
            showResult();
        }
        break;
    case State::STATE_PRE_START:
    case State::STAGE_WAIT_END:
        break;
    }
}

void ChallengeScene::clockCtrl() {
    if (gameState_ != State::STATE_PLAYING || clock_.isPaused()) {
        return;
    }
    const int remaining = clock_.remainingSeconds();
    timeCnt_.show(remaining);
    if (remaining == 0) {
        gameState_ = State::STATE_CLEAR;
    }
}

void ChallengeScene::endGame() {
    main.setFrameRate(MENU_FRAME_RATE);
    timeUpAnime_ = addFullScreenClip(*this, library(), "TimeUpAnime", "layerDummy2");
    timeUpAnime_->gotoAndPlay(2);

    std::vector<int> scores = so.data.get(keys::challengeScores);
    // The best score is read before enterTopTen changes the list, so the result shows the one to
    // beat: after 15 catches against a best of 12 it gets 15 and 12. The list must not be empty,
    // and its best must stand first.
    const int previousBest = scores.front();
    const int score = std::min(static_cast<int>(getNameList_.size()), keys::challengeScores.max);
    // A score that does not enter the list leaves the save untouched.
    if (enterTopTen(scores, score)) {
        so.data.set(keys::challengeScores, scores);
        so.flush();
    }
    finishPop_.setScoreText(score);
    finishPop_.setBestScoreText(previousBest);
    finishPop_.setSamples(getNameList_);
}

void ChallengeScene::showResult() {
    // A question asked during the time-up clip would stay open, out of reach, under the result.
    toTitlePop_.close();
    finishPop_.startShowPop();
    gameState_ = State::STAGE_WAIT_END;
    main.ad_footer._stop();
}

void ChallengeScene::onCatch(const QString& caught) {
    // The length of this list is the score, so the name goes in before the score is shown.
    getNameList_.append(caught);
    clock_.addSeconds(ChallengeClock::bonusFor(caught));
    showScore("scoreText", std::min(static_cast<int>(getNameList_.size()), DigitDisplay::LARGEST));
}

void ChallengeScene::showScore(const QString& fields, int score) const {
    // The last digit has a field of its own and the other takes what stands before it: 12 gives
    // "1" and "2", while 7 leaves the tens field blank.
    const QString digits = QString::number(score);
    child<TextField>(fields + "_10").setText(digits.chopped(1));
    child<TextField>(fields + "_1").setText(digits.last(1));
}

void ChallengeScene::onChalleExpPopClose() {
    challeExpPop_.close();
    so.data.set(keys::isChallengeExp, true);
    so.flush();
}

void ChallengeScene::onBackTitleButton() {
    backTitlePrsFlg_ = true;
    main.soundMaster.playSE("SE_Btn_On");
}

void ChallengeScene::dispToTitlePop() {
    toTitlePop_.show({{"uiObj.toTitleButton", [this] { onToTtlPopTitle(); }},
                      {"uiObj.cancelButton", [this] { onToTtlPopCancel(); }}});
    clock_.pause();
}

void ChallengeScene::onToTtlPopTitle() {
    // With the flag set, the next play_loop saves and changes the scene. Until then the cancel
    // path closes the question and lets the clock go on.
    backTitleFlg_ = true;
    onToTtlPopCancel();
}

void ChallengeScene::onToTtlPopCancel() {
    toTitlePop_.close();
    clock_.resume();
}

} // namespace tobuna
