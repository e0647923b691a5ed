#include "app/Game.h"

#include "app/Scenes.h"
#include "core/art/DerivedArt.h"

namespace tobuna {

Game::Game(Stage& stage, const Platform& platform, const Settings& settings) {
    addDerivedArt(stage.library());
    main_ = stage.emplaceChild<Main>(stage, platform, settings, allScenes());
}

} // namespace tobuna
