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
        EXPECT_TRUE(game.http().requestsTo(path).value(0).endsWith(os));

        game.quit();
        game.http().answer(path, "");
        game.start();
        EXPECT_EQ(game.http().requestsTo(path).size(), 1);

        game.restart();
        EXPECT_THAT(game.http().requestsTo(path), IsEmpty());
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
    game.wait(60'000);
    EXPECT_FALSE(game.main().videoRewards.isAdAvailable());

    game.resume();
    game.wait(RetryingFetch::RETRY_PERIOD + 1);
    EXPECT_TRUE(game.main().videoRewards.isAdAvailable());
    EXPECT_EQ(game.sdks().analytics.initialisations, 1);

    game.resume();
    EXPECT_THAT(game.sdks().extensions.calls["ane.tessaly.tenjin"],
                ElementsAre("tenjin_init TOKEN", "tenjin_appActivated"));
}

} // namespace
} // namespace tobuna::test
