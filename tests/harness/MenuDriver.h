#pragma once

#include "harness/Harness.h"
#include "menu/Pages.h"

namespace tobuna::test {

/// A player who finds her way through the title and the stage select by tapping. Each step waits until the
/// screen has come to rest, and throws when something, such as a pop-up, is in the way.
class MenuDriver {
public:
    explicit MenuDriver(Harness& game) : game_(game) {}

    /// From either side of the title scene. Waits for the animals that enter the field, too.
    void openStageSelect();
    void backToTitle();

    void turnPage(PageTurn turn);
    /// By the arrows, the shorter way round.
    void turnToPage(int pageNo);

    /// From either side of the title scene to the open confirmation.
    void chooseStage(int stageNo);
    /// From either side of the title scene to the running play scene.
    void startStage(int stageNo);
    /// From either side of the title scene to the running challenge scene.
    void startChallenge();

    /// Until nothing in the scene has moved for a while.
    void settle();

    static int currentPage() { return Harness::saved().get(keys::curSelectPage); }
    /// The page that stands at "left", "centre" or "right", which holds "StageButtonSet" and "field".
    Sprite& pageSet(const QString& place = "centre");
    /// The button of a stage of the current page.
    MovieClip& stageButton(int stageNo);

private:
    Harness& game_;
};

} // namespace tobuna::test
