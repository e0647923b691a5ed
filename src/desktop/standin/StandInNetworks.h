#pragma once

#include "desktop/standin/StandInVideo.h"
#include "platform/sdk/AdvertSdk.h"
#include "platform/sdk/MaioSdk.h"
#include "platform/sdk/NendSdk.h"
#include "platform/sdk/VungleSdk.h"

namespace tobuna {

/// Stands in for the four video SDKs. Any key and zone will do, every one of them always has the test video,
/// and each reports on it in its own way.
class StandInNetworks final : public VungleSdk, public MaioSdk, public NendSdk, public AdvertSdk {
public:
    explicit StandInNetworks(StandInScreen& screen) : video_(screen) {}

    std::unique_ptr<VungleSdk::Session> start(const QString& appKey, const Options& options,
                                              VungleSdk::Reports reports) override;

    std::unique_ptr<MaioSdk::Session> start(const QString& mediaKey) override;

    std::unique_ptr<VideoAd> createRewarded(const QString& spotId, const QString& apiKey,
                                            NendSdk::Reports reports) override;

    void initialise(const QString&) override {}
    bool isSupported() const override { return true; }
    void setUpAdMob(const QString&) override {}
    bool supports(VideoMode) const override { return true; }
    std::unique_ptr<VideoAd> createAd(VideoMode mode, const QString& adUnitId,
                                      AdvertSdk::Reports reports) override;

private:
    StandInVideo video_;
};

} // namespace tobuna
