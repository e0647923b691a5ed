#pragma once

#include "root/Main.h"

namespace tobuna {

/// The whole game on a stage, for as long as this object lives. The stage and the platform must outlive it.
class Game {
public:
    Game(Stage& stage, const Platform& platform, const Settings& settings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game() { main_->removeFromParent(); }

    /// Throws AssetError for a missing font, sound or word's drawing, which the game would otherwise miss
    /// only in the middle of play, or never.
    static void requireAssets(const Library& library, const Files& files);

private:
    std::shared_ptr<Main> main_;
};

} // namespace tobuna
