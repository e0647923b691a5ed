// The input is the app server's reply with the video networks' keys and weights. The networks are set up
// from it, and a video of each mode is asked for.

#include "ads/video/NetworkReply.h"
#include "ads/video/VideoRewardsPlus.h"
#include "fuzz/Fuzzer.h"
#include "support/ServiceBench.h"

namespace tobuna::fuzz {
namespace {

// Stocks every zone that the reply names for this mode, then has VideoRewardsPlus fetch the same
// reply and play. An empty stock is thus no reason for a named zone to show nothing.
void checkNetworkReply(const QString& reply, test::ServiceBench& bench, VideoMode mode) {
    test::FakeSdks sdks;
    sdks.vungle.stocked.insert(QString());
    // A reply that cannot be decoded counts as one without networks. The run still goes on, to see
    // how the real fetch and play deal with it.
    for (const auto& [network, config] :
         decodeNetworkReply(reply, bench.device.info()).value_or(NetworkConfigs())) {
        require(std::abs(config[mode].weight()) <= ModeConfig::MAX_WEIGHT, "a weight is bounded");
        sdks.maio.stocked.insert(config[mode].zone);
        sdks.nend.stocked.insert(config[mode].zone);
        sdks.advert.stocked.insert(config[mode].zone);
    }
    // The bench serves many inputs. Old requests are dropped and the random numbers start afresh,
    // so that an input gives the same result whatever ran before it.
    bench.http.requests.clear();
    bench.http.answer(test::FakeSdks::NETWORKS_PATH, reply);
    bench.random = Random(1);
    const auto nothing = [] {};
    VideoRewardsPlus videos(sdks.sdks(), bench.device.info(), bench.random, {nothing, nothing, nothing});
    videos.create(bench.fetchContext(), bench.settings);
    // Lets the answer arrive on the bench's timers before a video is asked for.
    bench.wait(1);

    const auto onViewed = [](bool /*earned*/) {};
    const bool started =
        (mode == VideoMode::Rewarded ? videos.playAd(onViewed) : videos.playAd_Inter(onViewed)).active();
    const QStringList shown = sdks.vungle.shown + sdks.maio.shown + sdks.nend.shown + sdks.advert.shown;
    // Checks both directions: a play that claims to have started with no video shown fails, and so
    // does a video shown by a play that claims none.
    require(shown.size() == (started ? 1 : 0), "a play shows one video, or says that it shows none");
    const QStringList keys = sdks.vungle.keys + sdks.maio.keys + sdks.nend.keys + sdks.advert.keys;
    require(!keys.contains(QString()), "no network is set up without a key");
}

} // namespace
} // namespace tobuna::fuzz

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tobuna;
    // The benches are built once and kept for later inputs. Each input tries rewarded videos on
    // Android and interstitials on iOS.
    static test::ServiceBench android(DeviceProfile::Android, "ja");
    static test::ServiceBench ios(DeviceProfile::Ios, "en");
    const QString reply = QString::fromUtf8(fuzz::bytesOf(data, size));
    fuzz::checkNetworkReply(reply, android, VideoMode::Rewarded);
    fuzz::checkNetworkReply(reply, ios, VideoMode::Interstitial);
    return 0;
}
