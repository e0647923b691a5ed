#include "ads/video/VideoRewardsPlus.h"
#include "desktop/standin/StandIns.h"
#include "runtime/display/TextField.h"
#include "services/MyTweet.h"
#include "support/FakeDevice.h"
#include "support/FakeSdks.h"
#include "support/VirtualStage.h"

namespace tobuna::test {
namespace {

/// A game window with the stand-ins' screen over it, on a clock that the test moves.
struct StandInBench {
    StandInBench() { window.show(); }

    // childAt gives null where no child widget lies, so a child in this corner means that the
    // screen is up.
    bool covered() const { return window.childAt(window.rect().bottomRight()) != nullptr; }

    void tap(const QString& path) {
        // Goes straight to the cover's pointer in stage units, past the window's mapping of the
        // mouse.
        const QPointF point = cover.stage.child(path).globalBounds().center();
        cover.stage.pointer().press(point);
        cover.stage.pointer().release(point);
    }

    VirtualStage game;
    VirtualStage cover;
    GameWindow window{game.stage, {320, 560}};
    StandInScreen screen{window, cover.stage};
};

/// The game's own video layer with one network, which is a stand-in.
struct StandInVideoBench : StandInBench {
    using Create = void (VideoRewardsPlus::*)(const NetworkConfig&);

    explicit StandInVideoBench(Create create) { (videos.*create)({.rewarded = {"key", "zone", "100"}}); }

    void play() {
        // Empty until the network reports, so that no answer yet can be told from a reward
        // refused.
        earned.reset();
        playing = videos.playAd([this](bool result) { earned = result; });
        // Long enough for the video to be up, too short for it to end.
        cover.wait(1000);
    }

    StandInNetworks networks{screen};
    FakeSdks rest;
    FakeDevice device;
    Random random{1};
    VideoRewardsPlus videos{{networks, networks, networks, networks, rest.share, rest.notifications,
                             rest.analytics, rest.extensions},
                            device.info(),
                            random,
                            {[] {}, [] {}, [] {}}};
    std::optional<bool> earned;
    Subscription playing;
};

TEST(StandInVideo, OnEveryNetworkWatchingEarnsTheRewardAndClosingEarlyDoesNot) {
    for (const auto create : {&VideoRewardsPlus::createVungle, &VideoRewardsPlus::createMaio,
                              &VideoRewardsPlus::createNend, &VideoRewardsPlus::createAdmob}) {
        StandInVideoBench bench(create);
        bench.play();
        EXPECT_TRUE(bench.covered());
        bench.tap("StandInVideo.closeButton");
        // Vungle alone of the four asks before it closes, so it takes a second tap.
        if (create == &VideoRewardsPlus::createVungle) {
            bench.tap("StandInVideo.question.stopButton");
        }
        EXPECT_EQ(bench.earned, false);
        EXPECT_FALSE(bench.covered());

        bench.play();
        // Together with the second that play() waits, this outlasts the video.
        bench.cover.wait(5000);
        EXPECT_EQ(bench.earned, true);
        EXPECT_FALSE(bench.covered() || bench.videos.isVideoPlaying());
        EXPECT_FALSE(bench.cover.stage.nextDue()) << "a closed screen costs nothing";
    }
}

TEST(StandInVideo, WaitsWhileItAsksAndWhileTheWindowIsOutOfFocus) {
    StandInVideoBench bench(&VideoRewardsPlus::createVungle);
    bench.play();
    bench.tap("StandInVideo.closeButton");
    bench.cover.wait(60'000);
    bench.tap("StandInVideo.question.continueButton");
    bench.cover.stage.onDeactivate.notify();
    bench.cover.wait(60'000);
    // An optional is false only when it is empty, so a report of either kind during those two
    // minutes would fail here.
    EXPECT_FALSE(bench.earned);

    bench.cover.stage.onActivate.notify();
    bench.cover.wait(5000);
    EXPECT_EQ(bench.earned, true);
}

TEST(StandInShare, ShowsTheTextAndThePictureOverAllOfTheWindowUntilItIsClosed) {
    StandInBench bench;
    StandInShare share(bench.screen, bench.game.stage);
    int closed = 0;
    const auto session = share.setUp([&] { ++closed; });
    QImage picture(640, 920, QImage::Format_RGB32);
    picture.fill(Qt::red);

    session->openSheet("Tobuna\rクリア!\n", picture);
    // Resized while the sheet is open, so its layout has to follow.
    bench.window.resize(600, 560);
    bench.cover.frames();
    EXPECT_TRUE(bench.covered());
    // The carriage return has become a line feed, and the line break at the end is gone.
    EXPECT_EQ(bench.cover.stage.child<TextField>("StandInShare.text").text(), "Tobuna\nクリア!");
    EXPECT_EQ(bench.window.grab().toImage().pixelColor(300, 230), QColor(Qt::red));

    bench.tap("StandInShare.closeButton");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(bench.covered());
}

TEST(StandInExtensions, BothPhonesGetAnAdvertisingIdThatIdentifiesNobody) {
    for (const DeviceProfile profile : {DeviceProfile::Android, DeviceProfile::Ios}) {
        FakeDevice device(DeviceInfo::of(profile));
        StandInExtensions extensions(device.info());
        EXPECT_EQ(MyTweet(extensions, device).get_ad_id(), "00000000-0000-0000-0000-000000000000");
    }
}

} // namespace
} // namespace tobuna::test
