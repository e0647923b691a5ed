#pragma once

#include "challenge/ChallengeBoard.h"
#include "challenge/rules/ChallengeClock.h"
#include "play/BoardScene.h"
#include "root/DigitDisplay.h"
#include "root/SmallPop.h"

namespace tobuna {

class FinishPop;

/// One game of the timed challenge: the explanation on a first visit, the countdown, the board against a
/// clock that grows with every catch, and the result with its place in the top ten. A game that is left
/// before its end saves nothing.
class ChallengeScene final : public BoardScene {
public:
    enum class State {
        /// The explanation and the countdown.
        STATE_PRE_START = 0,
        /// From the countdown's end to the state step of the same frame.
        STATE_STARTING = 1,
        STATE_PLAYING = 2,
        /// The game is over and the time-up clip plays.
        STATE_CLEAR = 4,
        /// The result is shown.
        STAGE_WAIT_END = 5,
    };

    ChallengeScene();

    void _start() override;
    void play_loop() override;
    void _chudan() override;

    State gameState() const { return gameState_; }
    const ChallengeBoard& board() const { return board_; }
    const ChallengeClock& clock() const { return clock_; }
    /// The names caught, in order. Their number is the score.
    const QStringList& getNameList() const { return getNameList_; }

private:
    /// Runs the countdown once nothing hides it; true when that is over.
    bool passStartGate();
    void stateCtrl();
    void clockCtrl();
    void endGame();
    void showResult();

    void onCatch(const QString& caught);
    void showScore(const QString& fields, int score) const;

    void onChalleExpPopClose();
    void onBackTitleButton();
    void dispToTitlePop();
    void onToTtlPopTitle();
    void onToTtlPopCancel();

    State gameState_ = State::STATE_PRE_START;
    ChallengeBoard board_;
    ChallengeClock clock_;
    DigitDisplay timeCnt_;
    QStringList getNameList_;
    /// Null once the countdown is over.
    std::shared_ptr<MovieClip> startAnime_;
    /// Null until the game has ended.
    std::shared_ptr<MovieClip> timeUpAnime_;
    SmallPop challeExpPop_;
    SmallPop toTitlePop_;
    FinishPop& finishPop_;
    bool backTitlePrsFlg_ = false;
    bool backTitleFlg_ = false;
    Subscription caught_;
};

} // namespace tobuna
