/*
 * Drives the title screen through the shared menu fixture: prepares a save file, starts the app,
 * then taps, steps frames and compares display objects, saved values and what the faked device
 * services recorded. A save must be prepared before the app starts; a change made while it runs
 * shows up once the title scene is entered again. The alias Title lets TEST_F use the fixture
 * directly while the suite reports under its own name.
 */
#include "menu/MenuTest.h"

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using Title = MenuTest;

TEST_F(Title, AFirstRunSavesItsKeysAndOffersNoChallenge) {
    start();
    // The file is read back from disk, so the defaults must have been written by the start itself
    // and not just held in memory.
    const SavedData file = onDisk();
    for (const char* key : {"challengeScores", "stPageStats", "curColNum", "maxColNum", "starNum",
                            "curSelectPage", "stageStatuses", "stageStatusesSec", "stageStatusesHint"}) {
        EXPECT_FALSE(isNull(file.value(key))) << key;
    }
    EXPECT_FALSE(isShown("challengeButton") || isShown("newMark"));
    EXPECT_DOUBLE_EQ(shown("startButton").y, 840.3);
    EXPECT_TRUE(audio().sounding("MainBGM3"));
}

TEST_F(Title, TheChallengeButtonShowsTheBestScoreAndIsNewUntilExplained) {
    saveProgress(12);
    // Entry 0 is the score that the button displays, and it has to be in the file before start().
    editSave([](SavedData& data) { data.set(keys::challengeScores, 0, 99); });
    start();
    EXPECT_DOUBLE_EQ(shown("startButton").y, 750.3);
    EXPECT_TRUE(isShown("newMark"));
    EXPECT_EQ(textAt("maxNumText"), "99");
    EXPECT_EQ(shown<TextField>("maxNumText").style().letterSpacing, 5);

    // These two changes go to the running game's data, and goTo() enters the title again to pick
    // them up. Going from 99 to 100 adds a third digit, for which the letter spacing drops from 5
    // to 0.
    saved().set(keys::challengeScores, 0, 100);
    saved().set(keys::isChallengeExp, true);
    goTo(SceneId::TitleScene);
    EXPECT_FALSE(isShown("newMark"));
    EXPECT_EQ(shown<TextField>("maxNumText").style().letterSpacing, 0);

    menu.startChallenge();
    EXPECT_FALSE(isIn<TitleScene>());
}

TEST_F(Title, TheButtonsStandInPlaceBeforeTheCurtainOpens) {
    // Only the first pair spells out its type, from which the second one is deduced. Each round
    // quits first because the save is prepared while the app is down.
    for (const auto& [clearedStages, startY] : {std::pair{0, 840.3}, {12, 750.3}}) {
        quit();
        saveProgress(clearedStages);
        launch();
        // The wait stops as soon as the button is visible, which is before TitleScene counts as
        // entered. Positions that were corrected only when the scene starts would be caught here.
        waitUntil("the title", [&] { return isShown("startButton"); });
        ASSERT_FALSE(isIn<TitleScene>()) << "the scene has not started yet";
        EXPECT_DOUBLE_EQ(shown("startButton").y, startY);
        EXPECT_EQ(isShown("challengeButton"), clearedStages > 0);
    }
}

TEST_F(Title, SlidesForOneSecondEachWayAndImpatientTapsOpenNothing) {
    start();
    tap("startButton");
    const auto& title = scene<TitleScene>();
    for (int taps = 0; taps < 4; ++taps) {
        // Aimed at a fixed point and not at a named object, so each tap hits whatever is there
        // while the screens slide past.
        tap(QPointF(245, 840));
    }
    // The taps above use up frames as well, so the 15 depends on how many of them there are.
    frames(15);
    EXPECT_EQ(title.currentFrame(), 24);
    menu.settle();
    EXPECT_TRUE(title.isOnLastFrame());
    EXPECT_FALSE(isShown("StageSelectPop"));

    tap("toTitleButton");
    // One frame before the end of the way back the clip stands on 2, and settling brings it to
    // rest on 1.
    frames(23);
    EXPECT_EQ(title.currentFrame(), 2);
    menu.settle();
    EXPECT_EQ(title.currentFrame(), 1);

    menu.chooseStage(2);
    EXPECT_TRUE(isShown("StageSelectPop")) << "both screens answer again after the way back";
}

TEST_F(Title, SharesAndOpensItsLinks) {
    start();
    tap("policyButton");
    tap("lineButton");
    tap("uiObj.lineFriendButton");
    menu.settle();
    EXPECT_FALSE(isShown("LineFriendPop"));
    EXPECT_THAT(device.openedUrls, ElementsAre("http://server.test/app_p/privacy.html",
                                               "http://server.test/tq-friend?150-banner"));

    press(shown("shareButton").localToGlobal());
    release();
    wait(5);
    // An assertion and not an expectation, because the lines below index the first sheet.
    ASSERT_EQ(sdks().share.sheets.size(), 1U);
    EXPECT_EQ(sdks().share.sheets[0].text, "Tobuna\rアプリ→http://server.test/tq-vimu\n");
    EXPECT_EQ(sdks().share.sheets[0].picture.width(), 640);
}

// Three titles in a row: the first run asks about push and shows no ad, the second run shows the
// full-screen ad, and a return to the title within that same run shows none.
TEST_F(Title, TheFullScreenAdComesAtARunsFirstTitleUnlessPushWasAskedThere) {
    device.deviceInfo = DeviceInfo::of(DeviceProfile::Ios);
    // Both pages are served before the start, so an empty result means that the title chose not to
    // show them. The lists are compared exactly, so a footer on the title would fail too.
    const auto showsAnAd = [this] {
        webViews().serve(FakeWebViews::FOOTER);
        webViews().serve(FakeWebViews::FULL_SCREEN);
        start();
        wait(500);
        return webViews().shownPaths();
    };
    EXPECT_THAT(showsAnAd(), ElementsAre());
    EXPECT_EQ(onDisk().get(keys::pushFlg), 1);

    quit();
    EXPECT_THAT(showsAnAd(), ElementsAre(FakeWebViews::FULL_SCREEN));
    goTo(SceneId::TitleScene);
    wait(500);
    EXPECT_THAT(webViews().shownPaths(), ElementsAre());
}

} // namespace
} // namespace tobuna::test
