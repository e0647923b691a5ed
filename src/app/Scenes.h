#pragma once

#include "root/SceneController.h"

namespace tobuna {

/// How to build each of the game's scenes.
std::map<SceneId, SceneFactory> allScenes();

} // namespace tobuna
