/*
 * Follows the game's requests to servers and SDKs through starts, suspensions and restarts, with
 * fakes that count what arrives. What has succeeded is remembered in the save and not repeated at
 * the next start; what has failed is tried again.
 */
#include "harness/Harness.h"

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(OutsideServices, TheInstallPingGoesOutAtEachStartUntilItIsAnswered) {
    const QString path = "/install/vimu_install.php";
    for (const auto& [profile, os] : {std::pair{DeviceProfile::Ios, "&os=1"},
                                      {DeviceProfile::Android, "&os=2"},
                                      {DeviceProfile::Desktop, "&os=2"}}) {
        Harness game(DeviceInfo::of(profile));
        game.start();
        // value(0) gives an empty string when no request was made, so the check fails without
        // reading past the list.
        EXPECT_TRUE(game.http().requestsTo(path).value(0).endsWith(os));

        game.quit();
        game.http().answer(path, "");
        game.start();
        // The first start's request is not in this list, so one means that the unanswered ping
        // went out again.
        EXPECT_EQ(game.http().requestsTo(path).size(), 1);

        game.restart();
        EXPECT_THAT(game.http().requestsTo(path), IsEmpty());
    }
}

TEST(OutsideServices, PushIsRegisteredOncePerInstallationAndNeverOnAndroid) {
    for (const auto& [profile, registrations] :
         {std::pair{DeviceProfile::Ios, 1}, {DeviceProfile::Android, 0}}) {
        Harness game(DeviceInfo::of(profile));
        game.device.descriptor = "<app><string>development</string></app>";
        game.start();
        game.main().sceneController.push_display();
        // The second call must not subscribe again, even though no token has come yet.
        game.main().sceneController.push_display();
        game.goTo(SceneId::PlayScene);
        // The token arrives after the scene has changed and still has to be registered.
        game.sdks().notifications.sendToken("late");
        EXPECT_EQ(game.sdks().notifications.subscriptions, registrations);
        EXPECT_EQ(game.http().requestsTo("/APN/regist.php").size(), registrations);

        game.restart();
        game.main().sceneController.push_display();
        // The count is that of the new run: the saved pushFlg keeps the installation from
        // subscribing twice.
        EXPECT_EQ(game.sdks().notifications.subscriptions, 0);
        EXPECT_EQ(game.saved().get(keys::pushFlg), registrations);
    }
}

TEST(OutsideServices, FetchesThatFailedWhileSuspendedAreTakenUpAfterTheActivation) {
    Harness game;
    game.settings.attributionToken = "TOKEN";
    game.sdks().setVideoReady(VideoMode::Rewarded);
    game.start();
    game.suspend();
    game.wait(RetryingFetch::RETRY_PERIOD);
    FakeSdks::scriptServers(game.http());
    // The servers answer by now, but a suspended game does not ask, so no video becomes available.
    game.wait(60'000);
    EXPECT_FALSE(game.main().videoRewards.isAdAvailable());

    game.resume();
    game.wait(RetryingFetch::RETRY_PERIOD + 1);
    EXPECT_TRUE(game.main().videoRewards.isAdAvailable());
    EXPECT_EQ(game.sdks().analytics.initialisations, 1);

    // This resume follows no suspension and adds no second activation. The list also fixes the
    // order: the init comes before the activation.
    game.resume();
    EXPECT_THAT(game.sdks().extensions.calls["ane.tessaly.tenjin"],
                ElementsAre("tenjin_init TOKEN", "tenjin_appActivated"));
}

} // namespace
} // namespace tobuna::test
