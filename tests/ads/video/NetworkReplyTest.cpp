/*
 * Tests the server's reply about the video networks, from its text to the keys that reach the
 * SDKs. The first tests decode replies directly, checking weights, escaping and the rule for
 * devices outside Japan. The VideoRewardID tests run the whole fetch on a bench with a fake
 * server, and count requests to show when it retries, waits or stops.
 */
#include "ads/video/NetworkReply.h"

#include "ads/video/VideoBench.h"

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(NetworkReply, APercentBecomesABoundedWholeWeight) {
    // Fractions are cut off, text that is no number gives 0, and large values stop at 10000, even
    // 1e300, which no int could hold; -1 stays as it is.
    const std::pair<const char*, int> cases[] = {
        {"35.9", 35}, {"", 0},          {"many", 0},           {"nan", 0},      {"-1", -1},
        {" 20 ", 20}, {"10001", 10000}, {"2000000000", 10000}, {"1e300", 10000}};
    for (const auto& [percent, weight] : cases) {
        EXPECT_EQ(ModeConfig{.percent = percent}.weight(), weight) << percent;
    }
}

TEST(NetworkReply, ValuesArePercentDecodedAndEveryPieceNeedsAnEqualsSign) {
    const DeviceInfo device = DeviceInfo::of(DeviceProfile::Android);
    // The value runs from the first equals sign to the next ampersand, so the closing == belongs
    // to it, and a plus sign stays a plus sign.
    const auto configs = decodeNetworkReply("other=1&adx_key_and_inter=a%26b%2Fc+d==", device);
    ASSERT_TRUE(configs);
    EXPECT_EQ(configs->at(Network::PriorityAdxNum).interstitial.key, "a&b/c+d==");
    EXPECT_EQ(configs->at(Network::PriorityAdxNum).rewarded.key, "");

    // The last text fails because its closing ampersand leaves an empty piece without an equals
    // sign.
    for (const char* garbage : {"<html>", "a=1&b", "a=1&"}) {
        EXPECT_FALSE(decodeNetworkReply(garbage, device)) << garbage;
    }
}

TEST(NetworkReply, OutsideJapanMaioAndNendGiveWayModeByMode) {
    // Outside Japan maio and nend lose a mode's key once vungle or admob has a percent of 0 or
    // more for that mode and platform, and an empty percent counts as 0. A percent of -1 or x, one
    // for adx, or one for the other platform does not do it.
    const struct {
        const char* language;
        DeviceProfile profile;
        const char* percents;
        bool keepRewarded;
        bool keepInterstitial;
    } cases[] = {
        {"ja", DeviceProfile::Android, "vungle_per_and=50&admob_per_and_inter=50", true, true},
        {"en", DeviceProfile::Android, "vungle_per_and=0", false, true},
        {"en", DeviceProfile::Android, "admob_per_and=", false, true},
        {"en", DeviceProfile::Android, "admob_per_and_inter=30", true, false},
        {"en", DeviceProfile::Android, "admob_per_and=x&adx_per_and=50&vungle_per_ios=50", true, true},
        {"en", DeviceProfile::Ios, "vungle_per_ios=-1", true, true},
        {"en", DeviceProfile::Ios, "vungle_per_ios=5&vungle_per_ios_inter=5", false, false},
    };
    for (const auto& [language, profile, percents, keepRewarded, keepInterstitial] : cases) {
        SCOPED_TRACE(percents);
        QStringList reply{percents};
        // Both networks are offered for each platform and mode, so a key that is absent afterwards
        // was withdrawn by the rule.
        for (const char* suffix : {"_and", "_and_inter", "_ios", "_ios_inter"}) {
            reply << offer("maio", "10", suffix) << offer("nend", "10", suffix);
        }
        const auto configs = decodeNetworkReply(reply.join('&'), DeviceInfo::of(profile, {}, language));
        for (const Network network : {Network::PriorityMaioNum, Network::PriorityNendNum}) {
            const NetworkConfig& config = configs.value().at(network);
            EXPECT_EQ(config.rewarded.hasKey(), keepRewarded);
            EXPECT_EQ(config.interstitial.hasKey(), keepInterstitial);
            // Only the key is taken away; the percent stays as the server sent it.
            EXPECT_EQ(config.rewarded.percent, "10");
        }
    }
}

TEST(VideoRewardID, EachDeviceGetsItsOwnPlatformsKeysAndTheDesktopNone) {
    const std::pair<DeviceProfile, QStringList> cases[] = {{DeviceProfile::Android, {"key-nend_and"}},
                                                           {DeviceProfile::Ios, {"key-nend_ios"}},
                                                           {DeviceProfile::Desktop, {}}};
    for (const auto& [profile, keys] : cases) {
        VideoBench bench(profile);
        bench.start(offer("nend") + '&' + offer("nend", "100", "_ios"));
        bench.wait(60'000);
        EXPECT_EQ(bench.fakes.nend.keys, keys);
        // A usable reply ends the fetch, also on the desktop, which takes no key from it, so 60 s
        // bring no second request.
        EXPECT_EQ(bench.http.requests.size(), 1);
    }
}

TEST(VideoRewardID, GarbageIsRetriedAndAFailureWhileSuspendedWaitsForTheResume) {
    VideoBench bench;
    bench.start("<html>");
    // The first reply was refused before this line, so one retry is still sent. It fails during
    // the suspension and is held back, which leaves two requests after 120 s.
    bench.state.chudanFlg = true;
    bench.wait(120'000);
    ASSERT_EQ(bench.http.requests.size(), 2);
    EXPECT_THAT(
        bench.http.requests[0].toStdString(),
        testing::MatchesRegex(R"(http://app.test/api_v1/get_reword_ver2.php\?app_id=150&xram=[0-9]+)"));
    EXPECT_NE(bench.http.requests[0], bench.http.requests[1]);
    EXPECT_THAT(bench.fakes.maio.keys, IsEmpty());

    // The line end must be trimmed off, or it would become part of the key that is checked below.
    bench.http.answer(FakeSdks::NETWORKS_PATH, offer("maio") + "\r\n");
    bench.videos.videoNG->_fukki();
    bench.state.chudanFlg = false;
    bench.wait(120'000);
    // The resume brings exactly one more request, because its good reply ends the retries.
    EXPECT_EQ(bench.http.requests.size(), 3);
    EXPECT_THAT(bench.fakes.maio.keys, ElementsAre("key-maio_and"));
}

} // namespace
} // namespace tobuna::test
