#pragma once

namespace tobuna {

/// How screens name each other without including each other.
enum class SceneId { TitleScene, PlayScene, ChallengeScene };

inline const char* nameOf(SceneId id) {
    switch (id) {
    case SceneId::TitleScene:
        return "TitleScene";
    case SceneId::PlayScene:
        return "PlayScene";
    case SceneId::ChallengeScene:
        break;
    }
    return "ChallengeScene";
}

} // namespace tobuna
