/*
 * Scripts the servers and plays the part of the video SDK. Both sides take the unit names from
 * adUnitOf(), so the units the servers announce are the ones setVideoReady() stocks.
 */
#include "support/FakeSdks.h"

#include <gtest/gtest.h>

namespace tobuna::test {

namespace {

QString adUnitOf(VideoMode mode) {
    return mode == VideoMode::Rewarded ? "rewarded-unit" : "interstitial-unit";
}

} // namespace

void FakeSdks::scriptServers(FakeHttp& http) {
    const QString values = "admob_key_%1=key&admob_zone_%1=%2&admob_per_%1=100";
    QStringList reply;
    for (const QString platform : {"ios", "and"}) {
        // Fills in both marks at once; for ios this starts with
        // admob_key_ios=key&admob_zone_ios=rewarded-unit.
        reply.append(values.arg(platform, adUnitOf(VideoMode::Rewarded)));
        reply.append(values.arg(platform + "_inter", adUnitOf(VideoMode::Interstitial)));
    }
    http.answer(NETWORKS_PATH, reply.join('&'));
    http.answer(ANALYTICS_PERMISSION_PATH, "1");
    http.answer(ATTRIBUTION_PERMISSION_PATH, "1");
}

void FakeSdks::setVideoReady(VideoMode mode, bool ready) {
    if (ready) {
        advert.stocked.insert(adUnitOf(mode));
    } else {
        advert.stocked.erase(adUnitOf(mode));
    }
}

void FakeSdks::finishVideo(bool earned) {
    // A copy, because the game may start its next video from inside the report.
    const AdvertSdk::Reports reports = advert.reports;
    ASSERT_TRUE(reports.closed) << "no video has been started";
    // An interstitial gives no reward even when earned is true. The reward is reported before the
    // close.
    if (earned && advert.shownMode == VideoMode::Rewarded) {
        reports.rewarded();
    }
    reports.closed();
}

} // namespace tobuna::test
