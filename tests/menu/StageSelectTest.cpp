/*
 * Checks the stage select from the player's side: what covers, buttons and counters show, how the
 * confirmation and drags take input, and when a page is released. The tests write a save, start
 * the game, act through the menu driver, and then read the screen, the running save or the file on
 * disk. Pages count from 0 with four stages each, and entry n of a status list is stage n + 1.
 */
#include "menu/MenuTest.h"

namespace tobuna::test {
namespace {

class StageSelect : public MenuTest {
protected:
    /// The stages that a page's cover asks for, or nothing when it has none.
    QString coverOf(const QString& place) {
        const Sprite& cover = menu.pageSet(place).child("StageButtonSet.coverObj");
        return cover.visible ? cover.child<TextField>("staNumText").text() + '-' +
                                   cover.child<TextField>("endNumText").text()
                             : QString();
    }

    /// A button in short: its number, "new" or its stars, and "?" or "coin" for a secret.
    QString lookOf(int stageNo) {
        const MovieClip& button = menu.stageButton(stageNo);
        // Frame 1 stands for no stars, so the frame is one ahead of the count.
        const QString stars = QString::number(button.clip("clearLevel").currentFrame() - 1);
        const QString secret = button.child("secretMark.secretMarkCoin").visible ? " coin" : " ?";
        return QString::number(numberOn(button.clip("stageNo"))) + ' ' +
               (button.isOnLabel("新規解放") ? "new" : stars) +
               (button.child("secretMark").visible ? secret : "");
    }

    void turnUntilReleased() {
        // Taken before the tap, as the turn changes the current page. The wait ends once the
        // release is saved, with its animation still to run.
        const int pageNo = MenuDriver::currentPage() + 1;
        tap("nextListButton");
        waitUntil("the release", [=] { return saved().get(keys::stPageStats, pageNo) == 1; });
    }
};

TEST_F(StageSelect, AFirstVisitOffersFourStagesBetweenTwoCovers) {
    start();
    menu.openStageSelect();
    EXPECT_EQ(lookOf(1), "1 new");
    EXPECT_EQ(lookOf(4), "4 new ?");
    // A cover names the stages of the page before its own. Left of the first page comes the last,
    // stages 49 to 52, which asks for 45-48. The double space is the centre page without a cover.
    EXPECT_EQ(coverOf("left") + ' ' + coverOf("centre") + ' ' + coverOf("right"), "45-48  1-4");

    menu.turnPage(PageTurn::Previous);
    EXPECT_TRUE(shown("pageMark13").isOnLabel("selected"));
    EXPECT_FALSE(shown("pageMark1").isOnLabel("selected"));
    tap(QPointF(95, 860));
    menu.settle();
    EXPECT_FALSE(isShown("StageSelectPop")) << "a covered stage takes no tap";
}

TEST_F(StageSelect, ButtonsCountersAndTheConfirmationShowTheProgress) {
    saveProgress(9, 2);
    editSave([](SavedData& data) {
        // Entry 8 is stage 9. Below, stage 10 is set to not cleared, so that it shows 0 stars and
        // not "new".
        data.set(keys::stageStatusesSec, 8, 1);
        data.set(keys::stageStatuses, 9, Pro::STAGE_STATUS_NOTCLEARED);
    });
    start();
    menu.openStageSelect();
    EXPECT_EQ(lookOf(9) + ", " + lookOf(10) + ", " + lookOf(11), "9 2 coin, 10 0 ?, 11 new ?");
    // Nine stages with two stars each make the 18 stars.
    EXPECT_EQ(textAt("curNumText") + ' ' + textAt("allNumText") + ' ' + textAt("starNumText"), "18 112 18");

    menu.chooseStage(9);
    EXPECT_EQ(numberOn(shown("popIn.stageNo")), 9);
    EXPECT_EQ(shown("popIn.clearLevel").currentFrame(), 3);
    EXPECT_EQ(shown("popIn.stageLvel").currentFrame(), main().pro.getStageData(9).getStageLevel());
    EXPECT_FALSE(isShown("popIn.newMark"));
    tap("popIn.noButton");

    menu.startStage(11);
    EXPECT_EQ(main().pro.getCurStageNo(), 11);
    EXPECT_EQ(onDisk().get(keys::curStageNo), 11);
}

TEST_F(StageSelect, TheConfirmationTakesOneAnswerAndOnlyOnceItIsOpen) {
    constexpr QPointF YES(440, 760);
    start();
    menu.openStageSelect();
    tap(menu.stageButton(3));
    // Comes before the confirmation is open and has to be ignored, or stage 3 would start.
    tap(shown("popIn.yesButton"));
    menu.settle();
    ASSERT_TRUE(isShown("popIn.newMark"));
    EXPECT_EQ(shown("layerDummy2").children().size(), 2U) << "the stage's figures are lifted";

    tap("popIn.noButton");
    // A second answer, given before the closing has settled.
    tap(YES);
    menu.settle();
    EXPECT_FALSE(isShown("StageSelectPop"));
    EXPECT_TRUE(menu.pageSet().findChild(u"field.ぞう"));
}

TEST_F(StageSelect, ARunOpensOnTheHigherOfTheSavedAndTheLastReleasedPage) {
    saveProgress(20);
    // With 20 stages cleared the last released page is 5, so a saved 2 gives way and a saved 9
    // stands.
    for (const auto& [savedPage, opened] : {std::pair{2, 5}, {9, 9}}) {
        quit();
        editSave([page = savedPage](SavedData& data) { data.set(keys::curSelectPage, page); });
        start();
        EXPECT_EQ(onDisk().get(keys::curSelectPage), opened);
    }
    saved().set(keys::curSelectPage, 2);
    comeBackFromPlay();
    // Stage 9 is the first on page 2, so finding its button there proves the page.
    EXPECT_EQ(lookOf(9), "9 3 ?") << "later visits stay on the saved page";
}

TEST_F(StageSelect, DragsStartAboveTheCutOffAndATapCarriedAwayIsDropped) {
    saveProgress(8);
    start();
    menu.openStageSelect();
    // The two drags differ in height: this one at 980 moves nothing, and the one at 820 goes back
    // a page.
    swipe({320, 980}, {200, 980}, 4);
    menu.settle();
    EXPECT_EQ(MenuDriver::currentPage(), 2);

    swipe({60, 820}, {120, 820}, 6);
    menu.settle();
    EXPECT_EQ(MenuDriver::currentPage(), 1);
    EXPECT_FALSE(isShown("StageSelectPop"));

    tap("jishaButton");
    EXPECT_THAT(webViews().loadsOf(FakeWebViews::WALL), testing::SizeIs(1)) << "the buttons answer again";
}

TEST_F(StageSelect, APageIsReleasedWhenItBecomesCurrentAndRevealsItsButtonsInTurn) {
    startBeforeRelease(4);
    EXPECT_EQ(coverOf("right"), "1-4");
    turnUntilReleased();
    EXPECT_EQ(onDisk().get(keys::stageStatuses, 7), Pro::STAGE_STATUS_RELEASED);

    // Falls into the running release and has to be refused, or it would lead away from the buttons
    // watched below.
    tap(shown("nextListButton"));
    const auto& tray = menu.pageSet().child<MovieClip>("StageButtonSet");
    // The buttons come two frames apart, in the order of their numbers.
    for (const auto& [stageNo, frame] : {std::pair{5, 11}, {6, 13}, {7, 15}, {8, 17}}) {
        const MovieClip& button = menu.stageButton(stageNo);
        waitUntil("a button", [&] { return button.visible; });
        EXPECT_EQ(tray.currentFrame(), frame);
        EXPECT_EQ(numberOn(button.clip("animeObj.dispSet.stageNo")), stageNo);
    }
    menu.settle();
    EXPECT_EQ(lookOf(8), "8 new ?") << "the arrow was refused";
    // The challenge comes with the fourth page, and this is the second.
    EXPECT_FALSE(isShown("ChallengeRelPop") || saved().get(keys::challengeReleased));
}

TEST_F(StageSelect, AReleaseThatIsDueBehindTheTitleWaitsForTheSlide) {
    startBeforeRelease(4);
    quit();
    editSave([](SavedData& data) { data.set(keys::curSelectPage, 1); });
    start();
    wait(2000);
    // Page 1 is the saved page and due, but the title still stands in front of it.
    EXPECT_EQ(saved().get(keys::stPageStats, 1), 0);
    menu.openStageSelect();
    EXPECT_EQ(lookOf(5), "5 new ?");
}

TEST_F(StageSelect, TheChallengeIsSavedWithTheFourthPageAndAnnouncedAfterItsAnimation) {
    startBeforeRelease(12);
    turnUntilReleased();
    // On disk before the announcement, so quitting during the animation would not lose it.
    EXPECT_TRUE(onDisk().get(keys::challengeReleased));
    frames(20);
    EXPECT_FALSE(isShown("ChallengeRelPop"));

    tap("failObj.closeButton");
    tap("toTitleButton");
    EXPECT_TRUE(scene<TitleScene>().child("titleMC.challengeButton").visible);
    EXPECT_FALSE(isShown("ChallengeRelPop"));
}

TEST_F(StageSelect, ReopeningAPageOfASaveThatLostItsPageListKeepsTheStars) {
    saveProgress(7);
    // Without its list the page counts as closed, and releasing it again must not set the cleared
    // stage 7 back to new.
    editSave([](SavedData& data) { data.setValue(keys::stPageStats.name, {}); });
    start();
    menu.openStageSelect();
    menu.turnToPage(1);
    EXPECT_EQ(lookOf(7) + ", " + lookOf(8), "7 3 ?, 8 new ?");
}

} // namespace
} // namespace tobuna::test
