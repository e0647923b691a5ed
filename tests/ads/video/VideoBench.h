#pragma once

#include "ads/video/VideoRewardsPlus.h"
#include "support/ServiceBench.h"

namespace tobuna::test {

/// The video layer on fake SDKs. Its hooks and the results of its plays are written to `log` as they come.
struct VideoBench : ServiceBench {
    using ServiceBench::ServiceBench;

    /// Starts the layer and lets the app server's reply reach it.
    void start(const QString& reply) {
        http.answer(FakeSdks::NETWORKS_PATH, reply);
        videos.create(fetchContext(), settings);
        wait(1);
    }

    bool play(VideoMode mode = VideoMode::Rewarded) {
        const auto note = [this](bool earned) { log.append(earned ? "earned" : "unearned"); };
        plays.push_back(mode == VideoMode::Rewarded ? videos.playAd(note) : videos.playAd_Inter(note));
        return plays.back().active();
    }

    QStringList log;
    std::vector<Subscription> plays;
    VideoRewardsPlus videos{
        fakes.sdks(),
        device.info(),
        random,
        {.videoStart = [this] { log.append("start"); },
         .videoLeft = [this] { log.append("left"); },
         .videoEnd = [this] { log.append(videos.isVideoPlaying() ? "end too early" : "end"); }}};
};

/// One network's part of a reply. Its key and zone are the network's name and the suffix, as in "nend_and".
inline QString offer(const QString& network, const QString& percent = "100", const QString& suffix = "_and") {
    return QString("%1_key%2=key-%1%2&%1_zone%2=%1%2&%1_per%2=%3").arg(network, suffix, percent);
}

} // namespace tobuna::test
