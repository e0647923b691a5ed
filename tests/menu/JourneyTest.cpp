/*
 * Plays the whole game through, from an empty save over every stage to the final celebration, with
 * restarts on the way so that progress has to come back from the save.
 */
#include "harness/StagePlayer.h"
#include "menu/MenuTest.h"

namespace tobuna::test {
namespace {

using Journey = MenuTest;

TEST_F(Journey, LeadsFromAFreshInstallToEveryStarAndEverySecret) {
    constexpr int FIRST_CHALLENGE_STAGE = 13;
    constexpr int STAGE_BEFORE_A_BREAK = 6;
    StagePlayer player(*this);
    start();
    for (int stageNo = 1; stageNo <= Pro::STAGE_DATA_NUM; ++stageNo) {
        SCOPED_TRACE(stageNo);
        // Stage 13 opens the fourth page, whose release brings a pop-up that has to be closed
        // first.
        if (stageNo == FIRST_CHALLENGE_STAGE) {
            menu.turnPage(PageTurn::Next);
            tap("ChallengeRelPop.failObj.closeButton");
        }
        menu.startStage(stageNo);
        player.solve(true);
        tap("uiset.toSelectButton");
        menu.openStageSelect();
        if (stageNo == STAGE_BEFORE_A_BREAK) {
            restart();
        }
    }

    EXPECT_TRUE(isShown("AllClearCompPop"));
    // Three stars on each of 52 stages make 156.
    EXPECT_EQ(textAt("curNumText") + ' ' + textAt("starNumText"), "112 156");
    tap("AllClearCompPop.closeButton");

    restart();
    EXPECT_TRUE(isShown("challengeButton"));
    menu.openStageSelect();
    EXPECT_FALSE(isShown("closeButton")) << "the lesser celebration never follows the greater";
}

} // namespace
} // namespace tobuna::test
