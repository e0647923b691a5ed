/*
 * Plays the whole game with a real HTTP client, real web views and a real server on the loopback
 * interface, while the device, files, sound and SDKs are fakes. Each test chooses a server that
 * works, answers badly, hangs or is gone, launches the game at its address, and checks the ads and
 * whether a scene can still be reached. A server must be in place before host() is called for the
 * launch. Waiting with eventually or clickUntil lets the network's events in; reachesAScene does
 * without them on purpose.
 */
#include "app/Game.h"
#include "desktop/web/WebBench.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/FakeFiles.h"
#include "support/FakeSdks.h"

namespace tobuna::test {
namespace {

using testing::IsEmpty;

/// The whole game on the real network parts.
struct OnlineGame : testing::Test, WebBench {
    void launch(const QString& serverHost) {
        Settings settings;
        settings.useServer(serverHost);
        game.emplace(stage, Platform{device, files, random, audio, http, webViews, sdks.sdks()}, settings);
    }

    /// Frames alone, with no event of the network handled in between.
    bool reachesAScene() {
        // Gives up after 500 frames, so a game that waits for the network fails the test and does
        // not hang it.
        for (int frame = 0; frame < 500 && !main().sceneController.runningScene(); ++frame) {
            frames();
        }
        return main().sceneController.runningScene() != nullptr;
    }

    /// Opens a full-screen ad, and waits until its page is up or it has left.
    bool showsFullScreenAd() {
        ads()._stop_jishaZengamen();
        ads()._start_jishaZengamen();
        EXPECT_TRUE(
            eventually([this] { return !ads()._is_disp_jishaZengamen() || !shownViews().isEmpty(); }));
        // Tells the two ways out of the wait apart: true with the page up, false when the ad has
        // withdrawn.
        return ads()._is_disp_jishaZengamen();
    }

    void expectPlayableWithoutAds() {
        main().toSceneWithImage(SceneId::PlayScene);
        EXPECT_TRUE(reachesAScene());
        EXPECT_FALSE(ads().sinsaCheck());
        EXPECT_FALSE(main().videoRewards.isAdAvailable());
        EXPECT_THAT(shownViews(), IsEmpty());
    }

    static Main& main() { return Main::getInstance(); }
    static AdManager& ads() { return main().adManager; }

    FakeDevice device;
    FakeFiles files;
    Random random{1};
    FakeAudio audio{stage};
    FakeSdks sdks;
    // Last, so that it is destroyed before the fakes and the stage that it was given.
    std::optional<Game> game;
};

TEST_F(OnlineGame, TheLocalServerAnswersAllThatTheGameAsksFor) {
    server.emplace(addHouseRoutes);
    launch(host());
    EXPECT_TRUE(eventually([] { return ads().sinsaCheck(); }));
    EXPECT_TRUE(eventually([] { return !ads().adNG.get_ng_list().isEmpty(); }));
    EXPECT_TRUE(eventually([] { return main().so.data.get(keys::install) == 1; }));
    EXPECT_TRUE(eventually([this] { return sdks.analytics.initialisations == 1; }));
    EXPECT_TRUE(eventually([this] { return sdks.extensions.calls.contains("ane.tessaly.tenjin"); }));
    EXPECT_TRUE(eventually([this] { return !sdks.advert.keys.isEmpty() && !sdks.nend.keys.isEmpty(); }));

    // A client of its own, past the game, so that pages which the game has not opened are checked
    // as well.
    httplib::Client browser("http://" + server->host());
    for (const char* path :
         {"/api_v1/review.php?app_id=150", "/tq-friend?150-banner", "/tq-vimu", "/sample",
          "/app_p/privacy.html", "/APN/regist.php", "/pages/house.css", "/words/Risu.svg"}) {
        const httplib::Result reply = browser.Get(path);
        EXPECT_TRUE(reply && reply->status == 200 && !reply->body.empty()) << path;
    }
}

TEST_F(OnlineGame, ATappedLinkLeavesForTheBrowserWhileEachAdStaysUp) {
    server.emplace(addHouseRoutes);
    launch(host());
    ASSERT_TRUE(eventually([] { return !ads().adNG.get_ng_list().isEmpty(); }));
    ASSERT_TRUE(reachesAScene());
    // A failed ASSERT leaves only this lambda, and the test goes on with the next ad. Exactly one
    // view may be up, so the ad before must have gone by then.
    const auto tapAd = [this](QPointF point, const QString& name) {
        ASSERT_TRUE(eventually([this] { return shownViews().size() == 1; })) << name;
        ASSERT_TRUE(
            clickUntil(point, [&] { return device.openedUrls.contains(address("/sample?from=" + name)); }));
        // Again, which works only if the first tap has left the ad as it was.
        device.openedUrls.clear();
        ASSERT_TRUE(clickUntil(point, [this] { return !device.openedUrls.isEmpty(); })) << name;
    };

    ASSERT_TRUE(showsFullScreenAd());
    tapAd({320, 630}, "full-screen");
    ads()._start_jishaWall();
    tapAd({320, 230}, "wall");
    // The call itself is the condition: it is repeated until it reports success.
    ASSERT_TRUE(eventually([] { return ads()._start_interAdMC(); }));
    tapAd({320, 580}, "rectangle");
    ads()._stop_interAdMC();
    ads()._adActiveAll();
    main().ad_footer._start();
    tapAd({320, 1070}, "footer");
}

struct BadServer {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores.
    const char* name;
    const char* body;
    int status;
};

struct OnlineGameWithBadServer : OnlineGame, testing::WithParamInterface<BadServer> {};

TEST_P(OnlineGameWithBadServer, ShowsNoAdAndStaysPlayable) {
    // One reply for every path, so that the fetches of the start and the pages of the ads go wrong
    // alike.
    server.emplace(
        [](httplib::Server& routes) { routes.Get(".*", replying(GetParam().body, GetParam().status)); });
    launch(host());
    ASSERT_TRUE(reachesAScene());
    EXPECT_FALSE(showsFullScreenAd());
    expectPlayableWithoutAds();
}

// An error status, an error page sent with a status of success, and bytes that are not valid
// UTF-8.
INSTANTIATE_TEST_SUITE_P(, OnlineGameWithBadServer,
                         testing::Values(BadServer{"Errors", "<title>おしらせ</title>", 500},
                                         BadServer{"ErrorPages", "<title>404 Not Found</title>", 200},
                                         BadServer{"Garbage", "\xff\xfe\x01<<&&=%zz\x80&", 200}),
                         [](const auto& test) { return test.param.name; });

TEST_F(OnlineGame, AServerThatIsDownCostsOnlyTheAds) {
    // The temporary server ends with this statement, which leaves the game with an address where
    // nothing answers.
    launch(QString::fromStdString(LoopbackServer(addHouseRoutes).host()));
    ASSERT_TRUE(reachesAScene());
    EXPECT_FALSE(showsFullScreenAd());
    expectPlayableWithoutAds();
}

TEST_F(OnlineGame, NoFrameWaitsForAServerThatHangs) {
    server.emplace([this](httplib::Server& routes) { routes.Get(".*", hanging()); });
    launch(host());
    // The five fetches of the start and the interstitial's page.
    ASSERT_TRUE(eventually([this] { return held >= 6; }));
    ASSERT_TRUE(reachesAScene());
    ads()._start_jishaZengamen();
    // Virtual time, in which the ad gives up although its request is still held by the server.
    wait(3000);
    EXPECT_FALSE(ads()._is_disp_jishaZengamen());
    // Room for two full rounds of time-out and retry, so repeated attempts must not disturb the
    // game either.
    wait(2 * (RetryingFetch::TIMEOUT + RetryingFetch::RETRY_PERIOD));
    expectPlayableWithoutAds();
}

} // namespace
} // namespace tobuna::test
