#pragma once

#include "challenge/CatchEffects.h"
#include "challenge/TargetSamples.h"
#include "challenge/rules/ChallengePool.h"
#include "play/board/BlockBoard.h"

namespace tobuna {

/// The sliding board under the challenge's rules. A target that reads is caught and leaves the board, and
/// when its catch has been shown the letters of the next target land on empty cells. The board always holds
/// exactly the letters of the targets not yet caught.
class ChallengeBoard {
public:
    static constexpr int SIDE = 4;

    /// Draws the targets from `nameList` and shuffles their letters until none reads. The scene has what
    /// BlockBoard and CatchEffects ask for, and the child "sampleField".
    ChallengeBoard(MovieClip& scene, const QStringList& nameList, std::function<bool()> pressGate,
                   const Clock& clock, Random& random, SoundMaster& soundMaster);

    /// A name has been caught.
    Signal<const QString&> onCatch;

    void listen(MyClickManager& clicks) { board_.listen(clicks); }

    /// The first of the two steps of a frame: reads the touch and slides.
    void slideCtrl();
    /// The second: ends a catch that has been shown.
    void catchCtrl();

    const ChallengePool& pool() const { return pool_; }
    const BlockBoard& blockBoard() const { return board_; }

private:
    BlockBoard::Parameters parameters(MovieClip& blockField, std::function<bool()> pressGate) const;
    LetterGrid startingGrid() const;
    void catchName(const WordRun& caught);
    void scatterLetters(const QString& name);

    Random& random_;
    ChallengePool pool_;
    BlockBoard board_;
    CatchEffects effects_;
    TargetSamples samples_;
    Subscription nameTaken_;
};

} // namespace tobuna
