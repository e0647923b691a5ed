#pragma once

#include "platform/sdk/AdvertSdk.h"
#include "platform/sdk/MaioSdk.h"
#include "platform/sdk/NendSdk.h"
#include "platform/sdk/VungleSdk.h"

#include <QStringList>

#include <map>
#include <set>

namespace tobuna::test {

/// What every fake video SDK can be told to do, and what it notes.
struct FakeVideoSdk {
    /// The zones for which the network has a video. Vungle has only the empty zone.
    std::set<QString> stocked;
    bool failsToStart = false;
    bool failsToShow = false;

    /// The keys that the SDK was set up with, and the zones that it showed.
    QStringList keys;
    QStringList shown;

    void noteStart(const QString& key);
    void noteShow(const QString& zone);
};

/// In each of these fakes `reports` are those of the video shown last: the test calls them to play the
/// network's part, while the game lives.
struct FakeVungle final : VungleSdk, FakeVideoSdk {
    std::unique_ptr<Session> start(const QString& appKey, const Options& chosen, Reports listener) override;

    Options options;
    PlayOptions playOptions;
    Reports reports;
};

struct FakeMaio final : MaioSdk, FakeVideoSdk {
    std::unique_ptr<Session> start(const QString& mediaKey) override;

    Reports reports;
};

struct FakeNend final : NendSdk, FakeVideoSdk {
    std::unique_ptr<VideoAd> createRewarded(const QString& spotId, const QString& apiKey,
                                            Reports listener) override;

    Reports reports;
};

struct FakeAdvert final : AdvertSdk, FakeVideoSdk {
    void initialise(const QString& key) override { noteStart(key); }
    bool isSupported() const override { return supported; }
    void setUpAdMob(const QString& key) override { adMobKeys.append(key); }
    bool supports(VideoMode mode) const override { return supportedModes.contains(mode); }
    std::unique_ptr<VideoAd> createAd(VideoMode mode, const QString& adUnitId, Reports listener) override;

    bool supported = true;
    std::set<VideoMode> supportedModes{VideoMode::Rewarded, VideoMode::Interstitial};
    QStringList adMobKeys;
    Reports reports;
    VideoMode shownMode = VideoMode::Rewarded;
};

} // namespace tobuna::test
