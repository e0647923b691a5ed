#pragma once

#include "platform/sdk/Sdks.h"
#include "support/FakeHttp.h"
#include "support/FakeServices.h"
#include "support/FakeVideoSdks.h"

namespace tobuna::test {

/// A fake of everything that only a phone has. A test that only needs a video calls scriptServers() before
/// the game starts, then setVideoReady() and finishVideo(); shares are in `share.sheets` and analytics events
/// in `analytics.events`.
struct FakeSdks {
    static constexpr auto NETWORKS_PATH = "/api_v1/get_reword_ver2.php";
    static constexpr auto ANALYTICS_PERMISSION_PATH = "/firebase/get_firebase_stat.php";
    static constexpr auto ATTRIBUTION_PERMISSION_PATH = "/tenjin/get_tenjin_stat.php";

    Sdks sdks() { return {vungle, maio, nend, advert, share, notifications, analytics, extensions}; }

    /// Has the servers permit analytics and attribution, and give all videos to AdMob, which has none ready.
    static void scriptServers(FakeHttp& http);

    /// A mode that is ready stays so, play after play.
    void setVideoReady(VideoMode mode, bool ready = true);

    /// How many videos have been started.
    int videosShown() const { return static_cast<int>(advert.shown.size()); }

    /// Closes the video that was started last. Fails the test when there has been none.
    void finishVideo(bool earned);

    FakeVungle vungle;
    FakeMaio maio;
    FakeNend nend;
    FakeAdvert advert;
    FakeShare share;
    FakeNotifications notifications;
    FakeAnalytics analytics;
    FakeExtensions extensions;
};

} // namespace tobuna::test
