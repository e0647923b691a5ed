/*
 * Runs the whole game against fake web views and SDKs to pin down when the banner, the
 * interstitials and the review prompt appear. A test starts with a number of cleared stages, then
 * lets time pass, suspends the game or leaves a play, and compares the pages on show. The clock is
 * the harness's own, so minutes of waiting cost nothing, but each wait also counts towards the
 * idle interstitial.
 */
#include "harness/Harness.h"

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto FOOTER_PAGE = FakeWebViews::FOOTER;
constexpr auto RECTANGLE_PAGE = FakeWebViews::RECTANGLE;
constexpr Millis A_SECOND = MILLIS_PER_SECOND;
// In the order of the values at the instantiation below, because the names are picked by index.
constexpr std::array PROFILE_NAMES{"Android", "Ios", "Desktop"};

/// The in-house ads in the whole game, on each kind of device. The full-screen ad has no page, and so leaves
/// the title at once.
struct AdRules : testing::TestWithParam<DeviceProfile> {
    Harness game{DeviceInfo::of(GetParam())};

    // Looked up at each call, so it still holds after a test quits the game and starts it again.
    static AdManager& ads() { return Harness::main().adManager; }
    QStringList pages() { return game.webViews().shownPaths(); }

    // The save and the pages have to be in place before the game starts, since its first fetches
    // go out then. Without ads those fetches fail and are retried.
    void start(int clearedStages, bool withAds = true) {
        game.saveProgress(clearedStages);
        game.editSave([](SavedData& data) {
            data.set(keys::pushFlg, 1);
            data.set(keys::review, 1);
        });
        if (withAds) {
            game.webViews().serve(FOOTER_PAGE);
            game.webViews().serve(RECTANGLE_PAGE);
        }
        game.start();
        game.frames();
    }

    // The frame after the resume gives the game the chance to put an ad up before the test looks.
    void leaveAndComeBack(Millis absence = A_SECOND) {
        game.suspend();
        game.wait(absence);
        game.resume();
        game.frames();
    }

    /// Enters a play and leaves it this long after the last interstitial.
    void leavePlay(int secondsSinceLast, SceneId play = SceneId::PlayScene) {
        game.goTo(play);
        // Backdating the stamp sets the interval without letting time pass, so the idle
        // interstitial cannot come due meanwhile. It is a wall-clock time in seconds.
        ads().lastCMTime = game.stage().clock().wallSeconds() - secondsSinceLast;
        Harness::main().toSceneWithImage(SceneId::TitleScene);
    }

    /// Goes on to the title; true when the in-house interstitial had to be closed on the way.
    bool playBringsAnInterstitial(int secondsSinceLast, SceneId play = SceneId::PlayScene) {
        leavePlay(secondsSinceLast, play);
        // Either the curtain opens on the title, or an ad holds it up; in the second case the
        // scene is not reached until the ad is closed.
        game.waitUntil("the title or an ad", [this] { return game.isIn() || ads()._is_disp_interAdMC(); });
        if (game.isIn()) {
            return false;
        }
        game.wait(10 * A_SECOND);
        EXPECT_FALSE(game.isIn()) << "the curtain waits for the player";
        EXPECT_THAT(pages(), ElementsAre(RECTANGLE_PAGE));
        game.tap("InterAdMC.close_btn");
        game.waitForScene();
        return true;
    }
};

TEST_P(AdRules, NoInterstitialAndNoReviewPromptComeUntilAUnitHasHadAGoodPage) {
    start(4, false);
    // Long enough for the idle interstitial. The resume and the two plays below are the other
    // occasions, and with four clears each of them would otherwise be due.
    game.wait(120 * A_SECOND);
    leaveAndComeBack();
    EXPECT_FALSE(ads()._is_disp_interAdMC());
    // The second play is made because the first returns false, and it is the second that would
    // bring the ad.
    EXPECT_FALSE(playBringsAnInterstitial(80) || playBringsAnInterstitial(80));
    EXPECT_FALSE(Harness::main().reviewCheck());

    // One good page is enough: the rectangle's is still missing when the review check passes.
    game.webViews().serve(FOOTER_PAGE);
    game.wait(10 * A_SECOND);
    EXPECT_TRUE(Harness::main().reviewCheck());
}

TEST_P(AdRules, TheBannerShowsDuringPlayWithTheDevicesIdAndIsReloadedEveryMinute) {
    start(0);
    game.goTo(SceneId::PlayScene);
    game.frames();
    EXPECT_THAT(pages(), ElementsAre(FOOTER_PAGE));
    // Otherwise the idle interstitial would take the banner's place after the first minute.
    ads().interAdMC->setHouchiOn(false);
    game.wait(180 * A_SECOND);

    const QStringList loads = game.webViews().loadsOf(FOOTER_PAGE);
    // The first load and one for each of the three minutes.
    EXPECT_EQ(loads.size(), 4);
    const std::map<DeviceProfile, QString> ids{{DeviceProfile::Android, FakeExtensions::ANDROID_AD_ID},
                                               {DeviceProfile::Ios, FakeExtensions::IOS_AD_ID},
                                               {DeviceProfile::Desktop, "windows%20dummy%20ad_id"}};
    // The id is the last parameter, so everything after its name is compared, with spaces still
    // percent-encoded on the desktop.
    EXPECT_EQ(loads.last().section("&ad_id=", 1), ids.at(GetParam()));
}

TEST_P(AdRules, TheIdleInterstitialComesAfterAMinuteWithoutATouch) {
    start(0);
    game.wait(50 * A_SECOND);
    game.tap(QPointF(5, 500));
    // 109 seconds have passed since the start but 59 since the touch, so the touch has begun the
    // minute anew.
    game.wait(59 * A_SECOND);
    EXPECT_FALSE(ads()._is_disp_interAdMC());
    game.wait(A_SECOND);
    EXPECT_THAT(pages(), ElementsAre(RECTANGLE_PAGE));
    game.tap("InterAdMC.close_btn");
    EXPECT_FALSE(ads()._is_disp_interAdMC());
}

TEST_P(AdRules, AResumeBringsTheInterstitialInPlaceOfTheBanner) {
    start(0);
    game.goTo(SceneId::PlayScene);
    game.frames();
    game.suspend();
    EXPECT_THAT(pages(), IsEmpty());
    // The game is already suspended here, and the repeated suspension does no harm.
    leaveAndComeBack();
    EXPECT_THAT(pages(), ElementsAre(RECTANGLE_PAGE));
    // A second resume under an open interstitial neither adds another page nor brings the banner
    // back.
    leaveAndComeBack();
    EXPECT_THAT(pages(), ElementsAre(RECTANGLE_PAGE));
    game.tap("InterAdMC.close_btn");
    EXPECT_THAT(pages(), ElementsAre(FOOTER_PAGE));
}

TEST_P(AdRules, AResumeBringsNoneAfterAPromptUnderAnotherCoverOrAfterALongAbsence) {
    start(0);
    // With pushCnt at 1 the resume counts as the return from a prompt, not from a real absence.
    Harness::main().sceneController.pushCnt = 1;
    leaveAndComeBack();
    EXPECT_FALSE(ads()._is_disp_interAdMC());

    game.webViews().serve(FakeWebViews::FULL_SCREEN);
    ads()._start_jishaZengamen();
    Harness::main().ad_footer._stop();
    leaveAndComeBack();
    EXPECT_THAT(pages(), ElementsAre(FakeWebViews::FULL_SCREEN));

    // The resume falls in the middle of a scene change, whose curtain is the other cover.
    Harness::main().toSceneWithImage(SceneId::PlayScene);
    leaveAndComeBack();
    EXPECT_FALSE(ads()._is_disp_interAdMC());

    game.waitForScene();
    // After an absence this long no page is up, and both the count of full-screen ads and the time
    // since the last interstitial are back at zero.
    leaveAndComeBack(MainShori::CHUDAN_SEC * A_SECOND);
    EXPECT_THAT(pages(), IsEmpty());
    EXPECT_EQ(ads().zengamenCnt, 0);
    EXPECT_EQ(ads().getLastInterSec(), 0);
}

TEST_P(AdRules, LeavingAPlayBringsOneAfterFourClearsTwoPlaysAndEightySeconds) {
    start(3);
    // Both plays and the interval are in order here; three cleared stages are one too few.
    EXPECT_FALSE(playBringsAnInterstitial(80) || playBringsAnInterstitial(80));

    game.quit();
    start(4);
    EXPECT_FALSE(playBringsAnInterstitial(80));
    // The second play is a second too early. It still counts, so the third brings the ad as soon
    // as the interval is right.
    EXPECT_FALSE(playBringsAnInterstitial(79));
    EXPECT_GT(ads().getLastInterChangeCnt(), 0);
    EXPECT_TRUE(playBringsAnInterstitial(80));
    // The helper leaves the ad open for ten seconds, so the time may be above zero but has to run
    // from this interstitial.
    EXPECT_LT(ads().getLastInterSec(), 20);
    EXPECT_EQ(ads().getLastInterChangeCnt(), 0);
    // The count of plays began again with the ad, and challenges add to it as ordinary plays do.
    EXPECT_FALSE(playBringsAnInterstitial(80, SceneId::ChallengeScene));
    EXPECT_TRUE(playBringsAnInterstitial(80, SceneId::ChallengeScene));
}

TEST_P(AdRules, ANetworksVideoTakesThePlaceOfTheInHouseInterstitialOnAPhone) {
    FakeSdks::scriptServers(game.http());
    game.sdks().setVideoReady(VideoMode::Interstitial);
    start(4);
    EXPECT_FALSE(playBringsAnInterstitial(80));
    if (GetParam() == DeviceProfile::Desktop) {
        EXPECT_TRUE(playBringsAnInterstitial(80));
        return;
    }
    leavePlay(80);
    // Far beyond the idle minute, yet neither a second video nor a web page may come while the
    // first one runs.
    game.wait(1000 * A_SECOND);
    ASSERT_EQ(game.sdks().videosShown(), 1);
    EXPECT_THAT(game.webViews().views(), IsEmpty());

    game.sdks().finishVideo(false);
    // The interval runs from the end of the video: counted from its beginning it would be about
    // 1000 seconds.
    EXPECT_EQ(ads().getLastInterSec(), 0);
    game.waitForScene();
    EXPECT_FALSE(ads()._is_disp_interAdMC());
}

TEST_P(AdRules, EveryFetchRestsDuringASuspensionAndIsTakenUpAfterIt) {
    start(0, false);
    const auto attempts = [this] {
        std::vector<qsizetype> counts;
        for (const char* path :
             {"/api_v1/ad_ng_list.php", FakeSdks::NETWORKS_PATH, FakeSdks::ANALYTICS_PERMISSION_PATH,
              FakeSdks::ATTRIBUTION_PERMISSION_PATH}) {
            counts.push_back(game.http().requestsTo(path).size());
        }
        return counts;
    };
    game.suspend();
    game.wait(300 * A_SECOND);
    // However long the suspension, a single retry goes out during it; the next waits for the
    // resume.
    EXPECT_THAT(attempts(), testing::Each(2)) << "the first attempt, and the retry that was already due";
    game.resume();
    game.wait(RetryingFetch::RETRY_PERIOD);
    EXPECT_THAT(attempts(), testing::Each(3));
}

INSTANTIATE_TEST_SUITE_P(, AdRules,
                         testing::Values(DeviceProfile::Android, DeviceProfile::Ios, DeviceProfile::Desktop),
                         [](const auto& test) { return PROFILE_NAMES.at(test.index); });

} // namespace
} // namespace tobuna::test
