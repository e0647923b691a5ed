/*
 * Starts the game by placing Main on the stage, and checks beforehand that the files it will need
 * exist. The check stops at the first thing missing and names its path.
 */
#include "app/Game.h"

#include "app/Scenes.h"
#include "core/art/DerivedArt.h"
#include "runtime/AssetError.h"
#include "runtime/picture/TextPicture.h"

#include <QFileInfo>

#include <algorithm>

namespace tobuna {

Game::Game(Stage& stage, const Platform& platform, const Settings& settings) {
    // Derived art joins the library before Main is built, so that Main and its scenes can find it.
    addDerivedArt(stage.library());
    main_ = stage.emplaceChild<Main>(stage, platform, settings, allScenes());
}

void Game::requireAssets(const Library& library, const Files& files) {
    TextPicture::requireTypefaces();
    const QStringList drawings = library.drawingSymbols();
    for (const auto& [word, stem] : WordTable::stems()) {
        // The binary search relies on drawingSymbols being sorted; in an unsorted list it could
        // miss a drawing that is there.
        if (!std::binary_search(drawings.begin(), drawings.end(), stem)) {
            throw AssetError(files.installPath("assets/words/" + stem + ".svg") + " is missing");
        }
    }
    const auto requireSound = [&](const SoundEntry& sound) {
        if (const QString path = files.soundPath(sound.symbol); !QFileInfo::exists(path)) {
            throw AssetError(path + " is missing");
        }
    };
    requireSound(MAIN_MUSIC);
    std::ranges::for_each(CODE_EFFECTS, requireSound);
    std::ranges::for_each(CLIP_EFFECTS, requireSound);
}

} // namespace tobuna
