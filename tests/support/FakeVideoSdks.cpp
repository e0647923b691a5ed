/*
 * Plays the video networks from memory. Starting a network or creating an ad hands the game a
 * small object that refers back to its fake, so what the game does ends up in the fake's public
 * fields, where the test reads it. A show goes through noteShow, which can throw before anything
 * about it is noted. Vungle's reports are stored at the start, those of the others only when a
 * video is shown. A fake must outlive the sessions and ads that it hands out.
 */
#include "support/FakeVideoSdks.h"

#include "platform/sdk/SdkError.h"

namespace tobuna::test {

namespace {

class FakeVungleSession final : public VungleSdk::Session {
public:
    explicit FakeVungleSession(FakeVungle& sdk) : sdk_(sdk) {}

    bool hasAd() const override { return sdk_.stocked.contains({}); }
    void play(VungleSdk::PlayOptions options) override {
        sdk_.noteShow({});
        sdk_.playOptions = options;
    }

private:
    FakeVungle& sdk_;
};

class FakeMaioSession final : public MaioSdk::Session {
public:
    explicit FakeMaioSession(FakeMaio& sdk) : sdk_(sdk) {}

    bool canShow(const QString& zone) const override { return sdk_.stocked.contains(zone); }
    void show(const QString& zone, MaioSdk::Reports reports) override {
        sdk_.noteShow(zone);
        sdk_.reports = std::move(reports);
    }

private:
    FakeMaio& sdk_;
};

class FakeVideoAd final : public VideoAd {
public:
    FakeVideoAd(FakeVideoSdk& sdk, QString zone, std::function<void()> onShown)
        : sdk_(sdk), zone_(std::move(zone)), onShown_(std::move(onShown)) {}

    void load() override { loaded_ = true; }
    // The stock is looked up at each call, so an ad loaded while its zone was empty becomes ready
    // once the test stocks it.
    bool isReady() const override { return loaded_ && sdk_.stocked.contains(zone_); }
    void show() override {
        // Comes first because it can throw: the ad then stays loaded, and the fake keeps the
        // reports of the video before.
        sdk_.noteShow(zone_);
        // One load is good for one show, even while the zone remains stocked.
        loaded_ = false;
        onShown_();
    }

private:
    FakeVideoSdk& sdk_;
    QString zone_;
    std::function<void()> onShown_;
    bool loaded_ = false;
};

} // namespace

void FakeVideoSdk::noteStart(const QString& key) {
    // Throws before the key is noted, so keys lists only the starts that succeeded.
    if (failsToStart) {
        throw SdkError("told not to start");
    }
    keys.append(key);
}

void FakeVideoSdk::noteShow(const QString& zone) {
    if (failsToShow) {
        throw SdkError("told not to show");
    }
    shown.append(zone);
}

std::unique_ptr<VungleSdk::Session> FakeVungle::start(const QString& appKey, const Options& chosen,
                                                      Reports listener) {
    noteStart(appKey);
    options = chosen;
    reports = std::move(listener);
    return std::make_unique<FakeVungleSession>(*this);
}

std::unique_ptr<MaioSdk::Session> FakeMaio::start(const QString& mediaKey) {
    noteStart(mediaKey);
    return std::make_unique<FakeMaioSession>(*this);
}

std::unique_ptr<VideoAd> FakeNend::createRewarded(const QString& spotId, const QString& apiKey,
                                                  Reports listener) {
    noteStart(apiKey);
    // The listener waits inside the ad until the show. Creating a second ad therefore does not
    // take reports away from the one on the screen.
    return std::make_unique<FakeVideoAd>(*this, spotId, [this, listener] { reports = listener; });
}

std::unique_ptr<VideoAd> FakeAdvert::createAd(VideoMode mode, const QString& adUnitId, Reports listener) {
    return std::make_unique<FakeVideoAd>(*this, adUnitId, [this, mode, listener] {
        reports = listener;
        shownMode = mode;
    });
}

} // namespace tobuna::test
