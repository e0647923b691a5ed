#pragma once

#include "desktop/GameWindow.h"
#include "runtime/clip/MovieClip.h"

#include <vector>

namespace tobuna {

/// What covers the game where a phone would show a screen of its own. It lies over the whole window and takes
/// all input. It has a stage of its own, because the game's stands still meanwhile, and like the game it
/// pauses while the window is out of focus.
class StandInScreen {
public:
    /// `stage` is the screen's own. It and the window must outlive the screen.
    StandInScreen(GameWindow& window, Stage& stage);

    /// Covers the window with a new instance of a clip, which lives until the screen closes or opens again.
    MovieClip& open(const QString& symbol);
    /// Both hold until the screen closes or opens again.
    void onClick(Sprite& button, std::function<void()> action);
    void onFrame(std::function<void()> step);

    void close();

private:
    void clear();
    void fitWindow();

    GameWindow& window_;
    Stage& stage_;
    GameWindow cover_;
    Subscription resizes_;
    std::vector<Subscription> hooks_;
};

} // namespace tobuna
