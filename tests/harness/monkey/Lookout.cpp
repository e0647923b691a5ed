/*
 * Compares the scenes, board states and ads that are up with those of the frame before, and
 * tallies each one only in the frame in which it appears. Monkey calls look() from its after-frame
 * hook.
 */
#include "harness/monkey/Lookout.h"

#include "challenge/ChallengeScene.h"
#include "play/PlayScene.h"

namespace tobuna::test {

void Lookout::look() {
    const PlayScene* stage = game_.isIn<PlayScene>() ? &game_.scene<PlayScene>() : nullptr;
    note("stage", stage);
    // Without a stage these are all false, so leaving the scene forgets its places and a return
    // counts anew.
    note("secret", stage && stage->board().secretPos());
    note("swap mode", stage && stage->board().swapMode);
    note("clear", stage && stage->gameState() >= PlayScene::State::STATE_CLEAR);
    note("clear pop-up", stage && stage->gameState() == PlayScene::State::STAGE_WAIT_END);

    const ChallengeScene* challenge = game_.isIn<ChallengeScene>() ? &game_.scene<ChallengeScene>() : nullptr;
    note("challenge", challenge);
    note("challenge with a catch", challenge && !challenge->getNameList().isEmpty());
    note("challenge result", challenge && challenge->gameState() == ChallengeScene::State::STAGE_WAIT_END);

    const AdManager& ads = Harness::main().adManager;
    note("interstitial", ads._is_disp_interAdMC());
    note("full-screen ad", ads._is_disp_jishaZengamen());
    note("wall", ads._is_disp_jishaWall());
}

// The set keeps only a view of the name, whose text must outlive it, as the literals in look() do.
void Lookout::note(std::string_view place, bool isThere) {
    if (!isThere) {
        places_.erase(place);
    } else if (places_.insert(place).second) {
        ++tally_["reached: " + std::string(place)];
    }
}

} // namespace tobuna::test
