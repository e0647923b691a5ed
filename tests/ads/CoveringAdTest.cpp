/*
 * Tests the ads that cover the game, namely the full-screen ad, the wall and the InterAdMC clip,
 * and how they take the screen from the footer and from one another. A test launches the manager,
 * often with the footer already showing, opens a covering ad and moves the virtual clock. The
 * paths of the shown views tell what the player sees, and the manager's own answers must agree
 * with them. Closing goes through the stage's buttons where the press itself matters.
 */
#include "ads/AdBench.h"

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct CoveringAd : testing::Test, AdBench {
    AdManager& launchWithFooter() {
        launch();
        rig.footer->_start();
        settle();
        return *rig.ads;
    }
};

TEST_F(CoveringAd, EveryAdJudgesAPageByTheSameTitlesAndOnlyAUnitOpensTheGate) {
    // Titles are judged with regard to case and by their parts: Error 404 is refused like 404,
    // while not found passes and Not Found does not.
    for (const auto& [title, good] : {std::pair{"おしらせ", true},
                                      {"not found", true},
                                      {"", false},
                                      {"404", false},
                                      {"Error 404", false},
                                      {"Not Found", false},
                                      {"A Notice", false},
                                      {"ページがありません", false}}) {
        SCOPED_TRACE(title);
        // The rectangle loads during launch() and could open the gate by itself, so it is made to
        // fail and the footer alone decides.
        web.fail(RECTANGLE);
        for (const char* path : {FOOTER, FULL_SCREEN, WALL}) {
            web.serve(path, title);
        }
        AdManager& ads = launch();
        ads._start_jishaZengamen();
        settle();
        EXPECT_EQ(web.shownPaths().contains(FULL_SCREEN), good);
        ads._start_jishaWall();
        settle();
        EXPECT_EQ(web.shownPaths().contains(WALL), good);
        // The full-screen ad and the wall leave the gate shut even when their pages are good.
        EXPECT_FALSE(ads.sinsaCheck());

        // The wall has to close first, because a banner stays hidden while another ad covers it.
        ads._stop_jishaWall();
        rig.footer->_start();
        settle();
        EXPECT_EQ(web.shownPaths().contains(FOOTER), good);
        EXPECT_EQ(ads.sinsaCheck(), good);
    }
}

TEST_F(CoveringAd, WhicheverOpensLastIsTheOnlyAdOnTheScreenAndItsButtonBringsTheBannerBack) {
    struct Kind {
        std::function<void(AdManager&)> start;
        const char* path;
        const char* closeButton;
    };
    const std::vector<Kind> kinds{
        {&AdManager::_start_jishaZengamen, FULL_SCREEN, "Zengamen.ad_waku.close_btn"},
        {&AdManager::_start_jishaWall, WALL, "Appjisha.close_btn"},
        {&AdManager::_start_interAdMC, RECTANGLE, "InterAdMC.close_btn"}};
    // Nine ordered pairs are run, including each ad followed by itself, and each pair gets a new
    // launch.
    for (const Kind& first : kinds) {
        for (const Kind& second : kinds) {
            SCOPED_TRACE(std::string(first.path) + " then " + second.path);
            AdManager& ads = launchWithFooter();
            first.start(ads);
            settle();
            second.start(ads);
            settle();
            EXPECT_THAT(web.shownPaths(), ElementsAre(second.path));
            // The three answers are added as numbers, so 1 means that exactly one ad counts as
            // displayed.
            EXPECT_EQ(ads._is_disp_jishaZengamen() + ads._is_disp_jishaWall() + ads._is_disp_interAdMC(), 1);

            click(second.closeButton);
            EXPECT_THAT(web.shownPaths(), ElementsAre(FOOTER));
            EXPECT_EQ(stage.hitTest({320, 560}), nullptr) << "nothing is left to take the game's presses";
        }
    }
}

TEST_F(CoveringAd, ABannerThatLoadsUnderAnotherAdWaitsForItsClose) {
    AdManager& ads = launch();
    ads._start_jishaZengamen();
    rig.footer->_start();
    settle();
    EXPECT_THAT(web.shownPaths(), ElementsAre(FULL_SCREEN));
    // No release and no settle() follow, so the footer must already have loaded under the ad to
    // appear at once.
    press("Zengamen.ad_waku.close_btn");
    EXPECT_THAT(web.shownPaths(), ElementsAre(FOOTER)) << "the press itself closes";
}

TEST_F(CoveringAd, TheFullScreenAdWaitsThreeSecondsForItsPageAndLeavesAtAnyFailure) {
    AdManager& ads = launchWithFooter();
    // One millisecond beyond the 3000 ms limit: at 2999 ms the ad still shows its loading sign,
    // and 10 ms later it has closed and the footer is back.
    web.serve(FULL_SCREEN, "おしらせ", 3001);
    ads._start_jishaZengamen();
    wait(2999);
    EXPECT_TRUE(onRoot("Zengamen.loading").visible);
    EXPECT_FALSE(onRoot("Zengamen.ad_waku").visible);
    settle();
    EXPECT_FALSE(ads._is_disp_jishaZengamen());
    EXPECT_THAT(web.shownPaths(), ElementsAre(FOOTER));

    // A page that takes 2999 ms is in time, and the limit no longer closes the ad during the 10 s
    // that follow.
    web.serve(FULL_SCREEN, "おしらせ", 2999);
    ads._start_jishaZengamen();
    wait(10'000);
    EXPECT_EQ(web.viewOf(FULL_SCREEN).shownAt, QRect(80, 431, 480, 400));
    // An error closes this ad even after its page was shown, whereas the footer keeps a loaded
    // page through an error.
    web.viewOf(FULL_SCREEN).fail();
    EXPECT_FALSE(ads._is_disp_jishaZengamen());
    EXPECT_THAT(web.shownPaths(), ElementsAre(FOOTER));
    // Both starts count, also the one whose page came too late.
    EXPECT_EQ(ads.zengamenCnt, 2);
}

TEST_F(CoveringAd, AFullScreenAdThatCannotLoadLeavesTheBannerRunning) {
    AdManager& ads = launchWithFooter();
    ads._stop_jishaZengamen();
    // Without a domain the page cannot be loaded, so the start itself must end with the ad closed.
    // No settle() follows, which shows that the footer was not taken away for a moment.
    rig.settings.domain.clear();
    ads._start_jishaZengamen();
    EXPECT_FALSE(ads._is_disp_jishaZengamen());
    EXPECT_THAT(web.shownPaths(), ElementsAre(FOOTER));
}

TEST_F(CoveringAd, TheWallStaysOpenWithoutAPageAndKeepsAGoodOne) {
    AdManager& ads = launch();
    web.fail(WALL);
    ads._start_jishaWall();
    // Unlike the full-screen ad, the wall has no limit that closes it; it keeps its loading sign
    // until the player leaves.
    wait(60'000);
    EXPECT_TRUE(onRoot("Appjisha.loading").visible);
    click("Appjisha.close_btn");

    web.serve(WALL);
    ads._start_jishaWall();
    // Closed before its page arrives, the wall lets the load end unseen, so the next start can
    // show the page at once.
    ads._stop_jishaWall();
    settle();
    EXPECT_THAT(web.shownPaths(), IsEmpty());
    ads._start_jishaWall();
    EXPECT_THAT(web.shownPaths(), ElementsAre(WALL));
    EXPECT_FALSE(onRoot("Appjisha.loading").visible);
    // One failed load and one good one: neither the 60 s of waiting nor the last start added
    // another.
    EXPECT_EQ(web.loadsOf(WALL).size(), 2);
}

TEST_F(CoveringAd, BothPagesAreSizedForTheScreen) {
    struct Case {
        DeviceProfile profile;
        QSize screen;
        const char* fullScreenQuery;
        QRect wall;
    };
    // The display keeps 640 by 1120 and grows on one side: 640 * 1920 / 1080 gives 1137, and 1120
    // * 768 / 1024 gives 840, but the desktop does not grow. The wall is 20 narrower and 120 lower
    // than the display, so 1137 gives 1017; at 1422 it is 1160 high and not 1302.
    for (const Case& c :
         {Case{DeviceProfile::Android, {1080, 1920}, "d_h=1137&d_w=640", {10, 101, 620, 1017}},
          Case{DeviceProfile::Android, {1080, 2400}, "d_h=1422&d_w=640", {10, 30, 620, 1160}},
          Case{DeviceProfile::Ios, {768, 1024}, "d_h=1120&d_w=840", {-90, 110, 820, 1000}},
          Case{DeviceProfile::Desktop, {768, 1024}, "d_h=1120&d_w=640", {10, 110, 620, 1000}}}) {
        rig.device.deviceInfo = DeviceInfo::of(c.profile, c.screen);
        launch()._start_jishaZengamen();
        rig.ads->_start_jishaWall();
        settle();
        EXPECT_THAT(
            web.loadsOf(FULL_SCREEN).last().toStdString(),
            HasSubstr(std::string("?app_id=150&") + c.fullScreenQuery + "&v_no=1.0.3&airVer=0&xram="));
        // The address names a width of 620 in each case, even where the view is 820 wide.
        EXPECT_THAT(web.loadsOf(WALL).last().toStdString(),
                    HasSubstr("?app_id=150&v_no=1.0.3&width=620&height=" + std::to_string(c.wall.height()) +
                              "&airVer=0&xram="));
        EXPECT_EQ(web.viewOf(WALL).shownAt, c.wall);
        EXPECT_FALSE(onRoot("Appjisha.close_btn").globalBounds().intersects(c.wall));
    }
}

TEST_F(CoveringAd, ALinkLeavesForTheBrowserUnlessItsHostPassesThrough) {
    // Unlike the footer, the full-screen ad sends a tap to the browser even when there is no list.
    http.fail(NG_LIST);
    launch()._start_jishaZengamen();
    settle();
    FakeWebView& view = web.viewOf(FULL_SCREEN);
    EXPECT_FALSE(view.navigate(SHOP)) << "an empty setting lets nothing through";
    EXPECT_TRUE(rig.ads->_is_disp_jishaZengamen());

    // The setting takes effect without a new launch, so it is read when a link is followed.
    rig.settings.passThroughHost = "network.test";
    EXPECT_TRUE(view.navigate("https://ads.network.test/1"));
    // The view has left its own page, so this link stays inside it and the browser still has a
    // single address.
    EXPECT_TRUE(view.navigate(SHOP));
    EXPECT_THAT(rig.device.openedUrls, ElementsAre(SHOP));
}

TEST_F(CoveringAd, NoWebViewExistsDuringAVideoAndTheBannerComesBackAfresh) {
    AdManager& ads = launchWithFooter();
    ads._start_jishaWall();
    settle();
    ads._videoStart();
    settle();
    EXPECT_THAT(web.views(), IsEmpty());

    ads._videoEnd();
    settle();
    EXPECT_THAT(web.shownPaths(), ElementsAre(FOOTER));
    // The footer's view was destroyed for the video, so a second load brings it back; the wall
    // that was open does not return.
    EXPECT_EQ(web.loadsOf(FOOTER).size(), 2);
    EXPECT_TRUE(ads._start_interAdMC());
    settle();
    EXPECT_THAT(web.shownPaths(), ElementsAre(RECTANGLE));
}

TEST_F(CoveringAd, LeavingTheAppFromAVideoHoldsBackThatResumeOnAndroidAlone) {
    for (const DeviceProfile profile : {DeviceProfile::Android, DeviceProfile::Ios, DeviceProfile::Desktop}) {
        rig.device.deviceInfo = DeviceInfo::of(profile);
        AdManager& ads = launch();
        ads._videoStart();
        ads._videoLeft();
        ads._videoEnd();
        EXPECT_EQ(rig.state.chudanFlg, profile == DeviceProfile::Android);
        EXPECT_FALSE(rig.state.chudanSystemFlg || ads.auto_active_ng);

        // The hold lasts for one video: the next one, which the player does not leave, clears the
        // flag on Android too.
        ads._videoStart();
        ads._videoEnd();
        EXPECT_FALSE(rig.state.chudanFlg);
    }
}

} // namespace
} // namespace tobuna::test
