/*
 * Finds what on the stage would answer a finger, by walking the display tree down from the main
 * object and asking the click registry about the sprites it gets to. Reach is a separate question,
 * put to the middle of one target at a time. The board in play is looked up from the current
 * scene.
 */
#include "harness/monkey/Targets.h"

#include "challenge/ChallengeScene.h"
#include "play/PlayScene.h"

namespace tobuna::test {
namespace {

/// The covering ads listen to their close button themselves, past the click registry.
constexpr QStringView AD_CLOSE_BUTTON = u"close_btn";

void collectTargets(const Sprite& holder, std::vector<const Sprite*>& targets) {
    for (const auto& object : holder.children()) {
        const auto* sprite = object->visible ? dynamic_cast<const Sprite*>(object.get()) : nullptr;
        // Skips everything inside it as well, since a hidden or disabled holder is not descended
        // into.
        if (!sprite || !sprite->inputEnabled) {
            continue;
        }
        if (Harness::main().myClickManager.hitCheck(*sprite) || sprite->name == AD_CLOSE_BUTTON) {
            targets.push_back(sprite);
        }
        collectTargets(*sprite, targets);
    }
}

} // namespace

std::vector<const Sprite*> inputTargets() {
    std::vector<const Sprite*> targets;
    collectTargets(Harness::main(), targets);
    return targets;
}

bool isButton(const Sprite& target) {
    return target.name.contains("Button") || target.name == AD_CLOSE_BUTTON;
}

bool isWithinReach(Harness& game, const Sprite& target) {
    const QPointF middle = target.globalBounds().center();
    // An ad's page counts just while shownAt holds a rectangle.
    const auto covers = [&](const FakeWebView* view) {
        return view->shownAt && view->shownAt->contains(middle.toPoint());
    };
    return game.stage().displayedArea().contains(middle) &&
           std::ranges::none_of(game.webViews().views(), covers) && game.isReachable(target);
}

const BlockBoard* runningBoard(Harness& game) {
    if (game.isIn<PlayScene>()) {
        return &game.scene<PlayScene>().board();
    }
    return game.isIn<ChallengeScene>() ? &game.scene<ChallengeScene>().board().blockBoard() : nullptr;
}

} // namespace tobuna::test
