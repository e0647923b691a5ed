#include "app/Scenes.h"

#include "challenge/ChallengeScene.h"
#include "play/PlayScene.h"

namespace tobuna {
namespace {

class BareScene final : public BaseScene {
public:
    BareScene() : BaseScene("Meadow") {}
};

template <class Scene>
std::shared_ptr<BaseScene> makeScene() {
    return std::make_shared<Scene>();
}

} // namespace

std::map<SceneId, SceneFactory> allScenes() {
    return {
        {SceneId::TitleScene, makeScene<BareScene>},

        {SceneId::PlayScene, makeScene<PlayScene>},

        {SceneId::ChallengeScene, makeScene<ChallengeScene>},
    };
}

} // namespace tobuna
