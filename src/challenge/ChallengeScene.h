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
    ChallengeScene();

    void _start() override;
    void play_loop() override;
    void _chudan() override;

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
