/*
 * Tests that a rewarded video or a share sheet holds the game and then gives it back in the same
 * scene without an interstitial. CoveredGame brings the game into a play scene where an
 * interstitial is ready. Each test opens a cover, plays through some order of suspensions,
 * activations and SDK reports, and ends in most cases with expectQuietResume().
 */
#include "harness/Harness.h"

namespace tobuna::test {
namespace {

// This is 16 minutes and 40 seconds in milliseconds. The quiet resume must not depend on how long
// the cover was up.
constexpr Millis LONGER_THAN_AN_ABSENCE = 1'000'000;

/// A game in a play scene, in which an ordinary resume would bring up the interstitial.
struct CoveredGame : Harness {
    explicit CoveredGame(DeviceProfile profile) : Harness(DeviceInfo::of(profile)) {
        // Servers, ad page and SDKs are set up before start(), so the game finds them ready from
        // its first frame.
        FakeSdks::scriptServers(http());
        webViews().serve(FakeWebViews::RECTANGLE);
        sdks().setVideoReady(VideoMode::Rewarded);
        sdks().share.instagramInstalled = true;
        picture.fill(Qt::white);
        start();
        goTo(SceneId::PlayScene);
        // The push prompt excuses the first resume from its interstitial.
        main().sceneController.pushCnt = 0;
        left = &scene();
    }

    bool suspended() { return stage().frameRate() == 0; }

    // The flag becomes true only if the reward arrives while the frame rate is still 0, which
    // proves that the reward comes before the game runs on.
    void playVideo() {
        video =
            main().videoRewards.playAd([this](bool result) { earnedWhileSuspended = result && suspended(); });
    }

    /// The game runs where it was with no interstitial, and only this one resume was spared it.
    void expectQuietResume() {
        ASSERT_FALSE(suspended());
        EXPECT_EQ(main().sceneController.runningScene(), left);
        EXPECT_FALSE(main().adManager._is_disp_interAdMC());
        // This ordinary resume must bring the interstitial. Without it, the check above would also
        // pass in a game that had none to show. It leaves the interstitial up for whatever the
        // caller does next.
        suspend();
        resume();
        EXPECT_TRUE(main().adManager._is_disp_interAdMC());
    }

    QImage picture{4, 4, QImage::Format_RGB32};
    const BaseScene* left = nullptr;
    Subscription video;
    bool earnedWhileSuspended = false;
};

TEST(VideoInGame, HoldsTheGameThroughActivationsAndResumesItQuietlyHoweverLongItTook) {
    for (const DeviceProfile profile : {DeviceProfile::Android, DeviceProfile::Ios}) {
        CoveredGame game(profile);
        game.playVideo();
        game.suspend();
        game.wait(LONGER_THAN_AN_ABSENCE);
        game.resume();
        // The activation alone must not start the game, since the video has not finished.
        EXPECT_TRUE(game.suspended());
        game.sdks().finishVideo(true);
        EXPECT_TRUE(game.earnedWhileSuspended);
        game.expectQuietResume();
    }
}

TEST(VideoInGame, AfterLeavingFromTheAdAndroidWaitsForTheActivation) {
    for (const DeviceProfile profile : {DeviceProfile::Android, DeviceProfile::Ios}) {
        CoveredGame game(profile);
        game.playVideo();
        game.sdks().advert.reports.rewarded();
        game.sdks().advert.reports.leftApplication();
        game.sdks().advert.reports.closed();
        EXPECT_TRUE(game.earnedWhileSuspended);
        // On iOS the closing report is enough to run the game again. On Android it stays held
        // until the activation, so the resume below is the one that frees it.
        EXPECT_EQ(game.suspended(), profile == DeviceProfile::Android);
        game.resume();
        game.expectQuietResume();
    }
}

TEST(ShareInGame, TheSheetResumesQuietlyWhetherItsReportOrTheActivationComesFirst) {
    for (const bool activationFirst : {true, false}) {
        CoveredGame game(DeviceProfile::Android);
        game.main().myShare.shareStrImage("text", game.picture);
        game.suspend();
        game.wait(LONGER_THAN_AN_ABSENCE);
        if (activationFirst) {
            game.resume();
        }
        EXPECT_TRUE(game.suspended());
        game.sdks().share.close();
        // If the activation came first, this is a second one and must stay quiet too; otherwise it
        // is the first.
        game.resume();
        game.expectQuietResume();
    }
}

TEST(ShareInGame, ASheetThatFailsAndAReturnFromInstagramWithNoReportResumeQuietly) {
    CoveredGame game(DeviceProfile::Ios);
    game.main().myShare.shareInstagram(game.picture);
    // Opening Instagram does not hold the game by itself. The suspension comes from leaving the
    // app, and the activation must end it, as no report follows.
    EXPECT_FALSE(game.suspended());
    game.suspend();
    game.wait(LONGER_THAN_AN_ABSENCE);
    game.resume();
    game.expectQuietResume();

    // Clears the interstitial that expectQuietResume() left up, or the next quiet check would fail
    // at once.
    game.main().adManager._stop_interAdMC();
    game.sdks().share.failsToOpen = true;
    game.main().myShare.shareStrImage("text", game.picture);
    // The sheet never opened, so the game must be running already, without a resume.
    game.expectQuietResume();
}

TEST(VideoAndShareInGame, TheDesktopBuildHasNeither) {
    CoveredGame game(DeviceProfile::Desktop);
    game.playVideo();
    game.main().myShare.shareStrImage("text", game.picture);
    EXPECT_FALSE(game.video.active() || game.suspended());
}

} // namespace
} // namespace tobuna::test
