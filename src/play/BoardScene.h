#pragma once

#include "root/BaseScene.h"

namespace tobuna {

/// What the two scenes with a board, a stage and the challenge, share: the states of a game, a sound
/// button, and no idle interstitial while the child thinks. The clip has the child "volumeSelectButton", a
/// VolumeButton.
class BoardScene : public BaseScene {
public:
    /// Neither game can be lost.
    enum class State {
        STATE_PRE_START = 0,
        STATE_STARTING = 1,
        STATE_PLAYING = 2,
        /// The game is over, and the clip that says so plays.
        STATE_CLEAR = 4,
        /// The result pop-up has taken over.
        STAGE_WAIT_END = 5,
    };

    void _start() override;
    void _remove() override;

    State gameState() const { return gameState_; }

protected:
    explicit BoardScene(const QString& symbol);

    void switchSoundStatus() override;

    State gameState_ = State::STATE_PRE_START;

private:
    bool isSoundOn() const;
    void showSoundStatus() const;

    MovieClip& volumeSelectButton_;
};

} // namespace tobuna
