/*
 * Steers the title scene, whose last frame is the stage select, by tapping objects found by path.
 * The page it is on comes from the saved data, not from a count of its own. Steps within the menu
 * end in settle(), so that the next tap meets a screen at rest, while those that leave it wait for
 * the new scene.
 */
#include "harness/MenuDriver.h"

#include "menu/TitleScene.h"

namespace tobuna::test {
namespace {

bool hasPlayingClip(const DisplayObject& object) {
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    return (clip && clip->isPlaying()) ||
           (sprite && std::ranges::any_of(sprite->children(),
                                          [](const auto& child) { return hasPlayingClip(*child); }));
}

} // namespace

void MenuDriver::openStageSelect() {
    game_.waitForScene();
    if (!game_.scene<TitleScene>().isOnLastFrame()) {
        game_.tap("startButton");
    }
    settle();
}

void MenuDriver::backToTitle() {
    game_.waitForScene();
    if (game_.scene<TitleScene>().isOnLastFrame()) {
        game_.tap("toTitleButton");
    }
    settle();
}

void MenuDriver::turnPage(PageTurn turn) {
    // Worked out before the tap, because the tap changes the saved page that it starts from.
    const int target = pageBeside(currentPage(), turn);
    game_.tap(turn == PageTurn::Next ? "nextListButton" : "prevListButton");
    game_.waitUntil("the page to turn", [=] { return currentPage() == target; });
    settle();
}

void MenuDriver::turnToPage(int pageNo) {
    while (currentPage() != pageNo) {
        // The steps forward, wrapped round the end: from the first page to the last it is
        // MAX_PAGE_NUM - 1, so one step back is shorter. A tie goes forward.
        const int ahead = (pageNo - currentPage() + MAX_PAGE_NUM) % MAX_PAGE_NUM;
        turnPage(ahead <= MAX_PAGE_NUM / 2 ? PageTurn::Next : PageTurn::Previous);
    }
}

void MenuDriver::chooseStage(int stageNo) {
    openStageSelect();
    turnToPage(pageOfStage(stageNo));
    game_.tap(stageButton(stageNo));
    settle();
}

void MenuDriver::startStage(int stageNo) {
    chooseStage(stageNo);
    game_.tap("popIn.yesButton");
    // The title scene is still running just after the tap and could satisfy waitForScene() by
    // itself.
    game_.waitUntil("the stage select to be left", [this] { return !game_.isIn<TitleScene>(); });
    game_.waitForScene();
}

void MenuDriver::startChallenge() {
    backToTitle();
    game_.tap("challengeButton");
    game_.waitForScene();
}

void MenuDriver::settle() {
    // A flag set in one step may take another to start something.
    constexpr int RESTING_FRAMES = 3;
    int restingFor = 0;
    game_.waitUntil("the menu to come to rest", [&] {
        const auto& scene = game_.scene<TitleScene>();
        const bool sliding = scene.currentFrame() != 1 && !scene.isOnLastFrame();
        // The scene rests only on its first or last frame, with no clip playing at any depth and
        // the holder of the pages back at 0.
        const bool moving = sliding || hasPlayingClip(scene) || pageSet().parent()->x != 0;
        restingFor = moving ? 0 : restingFor + 1;
        return restingFor >= RESTING_FRAMES;
    });
}

Sprite& MenuDriver::pageSet(const QString& place) {
    return game_.scene<TitleScene>().child("stageSelectMC.touchArea.pages." + place);
}

MovieClip& MenuDriver::stageButton(int stageNo) {
    // Places count from 1 on each page, so the first stage of any page is stageSelectButton1.
    const int place = stageNo - firstStageOf(pageOfStage(stageNo)) + 1;
    return pageSet().child<MovieClip>(QString("StageButtonSet.stageSelectButton%1").arg(place));
}

} // namespace tobuna::test
