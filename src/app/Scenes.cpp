/*
 * Lists, for each scene id, a function that makes a new scene of that kind.
 */
#include "app/Scenes.h"

#include "challenge/ChallengeScene.h"
#include "menu/TitleScene.h"
#include "play/PlayScene.h"

namespace tobuna {
namespace {

// Returning the base type gives all instances the same signature, so they fit one map.
template <class Scene>
std::shared_ptr<BaseScene> makeScene() {
    return std::make_shared<Scene>();
}

} // namespace

std::map<SceneId, SceneFactory> allScenes() {
    return {
        {SceneId::TitleScene, makeScene<TitleScene>},
        {SceneId::PlayScene, makeScene<PlayScene>},
        {SceneId::ChallengeScene, makeScene<ChallengeScene>},
    };
}

} // namespace tobuna
