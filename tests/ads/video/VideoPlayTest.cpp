/*
 * Drives the video layer against fake ad SDKs and checks what it tells its owner. A test stocks
 * the fakes, starts the layer with a scripted server reply made by offer(), starts a play and then
 * sends the reports that an SDK would send. The hooks and the results go to one log, so comparing
 * that log as a string checks their order as well as their presence. The stock and the failures
 * are set before the step that reads them.
 */
#include "ads/video/VideoBench.h"

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Sends one report of a network by its name in the table below.
void sendReport(FakeSdks& fakes, const QString& network, const QString& report) {
    using Reports = std::map<QString, std::function<void()>>;
    // Both ad networks below share this one set of hooks. They are copied out of the fake here, so
    // the table is built anew on each call and holds what the layer has installed by then.
    const Reports advert{{"reward", fakes.advert.reports.rewarded},
                         {"leave", fakes.advert.reports.leftApplication},
                         {"close", fakes.advert.reports.closed}};
    // The first number of a view report is the time watched and the second is the length, so "1/0"
    // and "0/0" stand for a video whose length is reported as zero.
    const std::map<QString, Reports> all{
        {"vungle",
         {{"80%", [&] { fakes.vungle.reports.viewed(80, 100); }},
          {"81%", [&] { fakes.vungle.reports.viewed(81, 100); }},
          {"0/0", [&] { fakes.vungle.reports.viewed(0, 0); }},
          {"1/0", [&] { fakes.vungle.reports.viewed(1, 0); }},
          {"click", [&] { fakes.vungle.reports.finished(true); }},
          {"close", [&] { fakes.vungle.reports.finished(false); }}}},
        {"maio",
         {{"watch", [&] { fakes.maio.reports.finished(false); }},
          {"skip", [&] { fakes.maio.reports.finished(true); }},
          {"click", fakes.maio.reports.clicked},
          {"close", fakes.maio.reports.closed}}},
        {"nend", {{"watch", fakes.nend.reports.completed}, {"close", fakes.nend.reports.closed}}},
        {"admob", advert},
        {"adx", advert},
    };
    // A misspelt network or report throws out_of_range here instead of passing without a sound.
    all.at(network).at(report)();
}

// The zones match those that offer() writes, such as "nend_and". Only the advert fake also has
// zones for interstitials.
void stockEveryNetwork(FakeSdks& fakes) {
    fakes.vungle.stocked = {""};
    fakes.maio.stocked = {"maio_and"};
    fakes.nend.stocked = {"nend_and"};
    fakes.advert.stocked = {"admob_and", "admob_and_inter", "adx_and", "adx_and_inter"};
}

// The result may come before or after the end, or not at all, and the expected strings fix which.
// A Vungle video that is closed without a view report gives "end" alone.
TEST(VideoPlay, EachNetworkJudgesTheRewardInItsOwnWay) {
    constexpr VideoMode INTER = VideoMode::Interstitial;
    // `reports` is sent word by word, and `heard` is the log that must follow "start".
    struct Case {
        QString network;
        QString reports;
        QString heard;
        VideoMode mode = VideoMode::Rewarded;
    };
    // Vungle needs more than 80 percent: 81 of 100 earns and 80 does not, while 1/0 is infinite
    // and earns and 0/0 is not a number and does not. A click before the view report earns at 80
    // percent in a rewarded video but loses at 81 in an interstitial. For maio the later of skip
    // and click decides. A rewarded advert notes "left" only once the reward is in, an
    // interstitial without one, and after the close neither a second close nor a leave adds
    // anything.
    const std::vector<Case> cases{
        {"vungle", "81% close", "earned end"},
        {"vungle", "80% close", "unearned end"},
        {"vungle", "1/0 close", "earned end"},
        {"vungle", "0/0 close", "unearned end"},
        {"vungle", "click 80%", "earned end"},
        {"vungle", "80% click", "unearned end"},
        {"vungle", "close 81%", "end earned"},
        {"vungle", "close", "end"},
        {"vungle", "81% close", "earned end", INTER},
        {"vungle", "click 81%", "unearned end", INTER},
        {"maio", "watch close", "earned end"},
        {"maio", "close", "unearned end"},
        {"maio", "skip click close", "earned end"},
        {"maio", "click skip close", "unearned end"},
        {"nend", "watch close close", "earned end"},
        {"nend", "close", "unearned end"},
        {"admob", "reward close", "earned end"},
        {"admob", "leave close", "unearned end"},
        {"admob", "reward leave close leave", "left earned end"},
        {"admob", "leave close", "left unearned end", INTER},
        {"adx", "reward leave close", "left earned end"},
        {"adx", "close", "unearned end", INTER},
    };
    for (const auto& [network, reports, heard, mode] : cases) {
        // A new bench for each case keeps the hooks, stock and log of one case out of the next.
        VideoBench bench;
        stockEveryNetwork(bench.fakes);
        bench.start(offer(network, "100", mode == INTER ? "_and_inter" : "_and"));
        ASSERT_TRUE(bench.play(mode)) << qPrintable(network);
        for (const QString& report : reports.split(' ')) {
            sendReport(bench.fakes, network, report);
        }
        // The bench writes "end too early" if the layer still counts as playing inside its end
        // hook, so a plain "end" also proves that the state was cleared first.
        EXPECT_EQ(bench.log.join(' '), "start " + heard) << qPrintable(network + ": " + reports);
    }
}

TEST(VideoPlay, ANetworkPlaysAgainAfterACloseAndARewardIsNotCarriedOver) {
    for (const auto& [network, earn] : {std::pair{"maio", "watch"}, {"nend", "watch"}, {"adx", "reward"}}) {
        VideoBench bench;
        stockEveryNetwork(bench.fakes);
        bench.start(offer(network));
        bench.play();
        sendReport(bench.fakes, network, earn);
        sendReport(bench.fakes, network, "close");
        ASSERT_TRUE(bench.play()) << network;
        // No reward is sent for the second video. If the first one's were still noted, this close
        // would log "earned".
        sendReport(bench.fakes, network, "close");
        EXPECT_EQ(bench.log.join(' '), "start earned end start unearned end") << network;
    }
}

TEST(VideoPlay, OneVideoAtATimeAndAResultNeverReachesAnOwnerThatHasGone) {
    VideoBench bench;
    FakeSdks::scriptServers(bench.http);
    bench.fakes.setVideoReady(VideoMode::Rewarded);
    bench.fakes.setVideoReady(VideoMode::Interstitial);
    bench.videos.create(bench.fetchContext(), bench.settings);
    // The right side runs only if the left is false, so the expectation covers both calls.
    EXPECT_FALSE(bench.videos.isAdAvailable() || bench.play()) << "the server has not answered yet";
    bench.wait(1);

    ASSERT_TRUE(bench.play());
    // A refused play must not call the start hook either, which the single "start" before the
    // first "end" in the log confirms.
    EXPECT_FALSE(bench.play(VideoMode::Interstitial));
    EXPECT_TRUE(bench.videos.isVideoPlaying());
    bench.fakes.finishVideo(true);

    ASSERT_TRUE(bench.play());
    // Dropping the subscriptions stands for an owner that goes away during the video. The layer's
    // own end hook must still run, so the second video logs "start end" without a result.
    bench.plays.clear();
    bench.fakes.finishVideo(true);
    EXPECT_EQ(bench.log.join(' '), "start earned end start end");
}

TEST(VideoPlay, ALateReportOfOneNetworkDoesNotTouchTheVideoOfAnother) {
    VideoBench bench;
    stockEveryNetwork(bench.fakes);
    // The weight of 0 keeps nend out of the first choice but not out of the second, when Vungle
    // has nothing in stock.
    bench.start(offer("vungle") + '&' + offer("nend", "0"));
    bench.play();
    sendReport(bench.fakes, "vungle", "close");
    bench.fakes.vungle.stocked.clear();
    bench.play();
    // The bench still holds the first play's subscription, so it is the layer that must drop these
    // two reports. Otherwise "earned" or another "end" would stand before nend's result.
    sendReport(bench.fakes, "vungle", "81%");
    sendReport(bench.fakes, "vungle", "close");
    sendReport(bench.fakes, "nend", "close");
    EXPECT_EQ(bench.log.join(' '), "start end start unearned end");
}

TEST(VideoPlay, NetworksThatFailedOrHaveNoVideoArePassedOver) {
    VideoBench bench;
    stockEveryNetwork(bench.fakes);
    bench.fakes.vungle.failsToStart = true;
    bench.fakes.maio.stocked.clear();
    bench.fakes.advert.supportedModes = {VideoMode::Interstitial};
    // Among the rewarded offers nend has 1 of 301 points of weight, so it is shown because the
    // other three drop out. For interstitials only the advert fake has a stocked zone, and it wins
    // with a weight of 0.
    bench.start(QStringList{offer("vungle"), offer("maio"), offer("nend", "1"), offer("admob"),
                            offer("nend", "100", "_and_inter"), offer("admob", "0", "_and_inter")}
                    .join('&'));

    ASSERT_TRUE(bench.play());
    EXPECT_THAT(bench.fakes.nend.shown, ElementsAre("nend_and"));
    sendReport(bench.fakes, "nend", "close");

    ASSERT_TRUE(bench.play(VideoMode::Interstitial));
    EXPECT_THAT(bench.fakes.advert.shown, ElementsAre("admob_and_inter"));
    // AdMob gets the keys of both modes, although the fake supports only one of them.
    EXPECT_THAT(bench.fakes.advert.adMobKeys, ElementsAre("key-admob_and", "key-admob_and_inter"));
}

TEST(VideoPlay, AFailedShowEndsTheAttemptAndLeavesTheAppRunning) {
    VideoBench bench;
    stockEveryNetwork(bench.fakes);
    bench.start(offer("nend") + '&' + offer("maio", "0"));
    bench.fakes.nend.failsToShow = true;
    EXPECT_FALSE(bench.play());
    EXPECT_FALSE(bench.videos.isVideoPlaying());
    // maio has a video in stock, yet a failed show is not passed on to it. The start hook stays
    // silent too.
    EXPECT_THAT(bench.fakes.maio.shown, IsEmpty());
    EXPECT_THAT(bench.log, IsEmpty());
}

TEST(VideoPlay, AvailabilityIgnoresTheWeightsAndMaioTakesNoInterstitialWeight) {
    VideoBench vungle;
    stockEveryNetwork(vungle.fakes);
    vungle.start(offer("vungle", "100", "_and_inter"));
    EXPECT_THAT(vungle.fakes.vungle.keys, ElementsAre("key-vungle_and_inter"));
    EXPECT_TRUE(vungle.videos.isAdAvailable());
    // The reply has no rewarded offer for Vungle, so no play starts even though a video is
    // reported as available.
    EXPECT_FALSE(vungle.play());

    VideoBench maio;
    maio.fakes.maio.stocked = {""};
    maio.start(offer("maio") + '&' + offer("maio", "100", "_and_inter"));
    EXPECT_FALSE(maio.videos.isAdAvailable());
    EXPECT_TRUE(maio.videos.isAdAvailable_Inter());
    // The reply gives maio a weight of 100 for this mode, and the play is refused all the same.
    EXPECT_FALSE(maio.play(VideoMode::Interstitial));
}

TEST(VideoPlay, VungleIsIncentivisedAndRotatesOnlyOnAndroid) {
    for (const DeviceProfile profile : {DeviceProfile::Android, DeviceProfile::Ios}) {
        VideoBench bench(profile);
        stockEveryNetwork(bench.fakes);
        // The reply has an offer under each platform's suffix, so the same text serves both
        // devices.
        bench.start(offer("vungle") + '&' + offer("vungle", "100", "_ios"));
        ASSERT_TRUE(bench.play());
        EXPECT_EQ(bench.fakes.vungle.options.autoRotates, profile == DeviceProfile::Android);
        EXPECT_EQ(bench.fakes.vungle.options.stopDialog.cancelText, "停止する");
        EXPECT_TRUE(bench.fakes.vungle.playOptions.incentivised);
    }
}

} // namespace
} // namespace tobuna::test
