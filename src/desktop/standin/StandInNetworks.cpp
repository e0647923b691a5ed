/*
 * Plays one shared test video for four advertising interfaces and translates its single result,
 * the share watched, into the reports that each of them expects. Sessions and ads keep the
 * subscription to the running video, so destroying one of them also silences its report. Nothing
 * is fetched, and the keys and unit ids passed in are ignored.
 */
#include "desktop/standin/StandInNetworks.h"

namespace tobuna {

namespace {

// The share is the current frame divided by the number of frames, so the last frame gives exactly
// 1 and comparisons need no tolerance.
constexpr double WHOLE_VIDEO = 1;

class StandInVungleSession final : public VungleSdk::Session {
public:
    StandInVungleSession(StandInVideo& video, DialogText stopDialog, VungleSdk::Reports reports)
        : video_(video), stopDialog_(std::move(stopDialog)), reports_(std::move(reports)) {}

    bool hasAd() const override { return true; }

    void play(VungleSdk::PlayOptions options) override {
        const auto report = [this](double watched) {
            // Both values are in units of whole videos: one closed at a quarter reports 0.25 of 1.
            // The view is reported before the end.
            reports_.viewed(watched, WHOLE_VIDEO);
            reports_.finished(false);
        };
        // Only an incentivised video asks before it stops; any other closes at the first click.
        // Keeping the subscription is what keeps the report connected.
        playing_ =
            video_.play("Vungle", report, options.incentivised ? std::optional(stopDialog_) : std::nullopt);
    }

private:
    StandInVideo& video_;
    DialogText stopDialog_;
    VungleSdk::Reports reports_;
    Subscription playing_;
};

class StandInMaioSession final : public MaioSdk::Session {
public:
    explicit StandInMaioSession(StandInVideo& video) : video_(video) {}

    bool canShow(const QString&) const override { return true; }

    void show(const QString&, MaioSdk::Reports reports) override {
        playing_ = video_.play("maio", [reports = std::move(reports)](double watched) {
            // True means closed early: a share of 0.4 gives true, a full view false.
            reports.finished(watched < WHOLE_VIDEO);
            reports.closed();
        });
    }

private:
    StandInVideo& video_;
    Subscription playing_;
};

// An ad that must be loaded before each showing. It calls `completed` only after a full view, but
// `closed` after every view.
class StandInVideoAd final : public VideoAd {
public:
    /// `completed` may be empty.
    StandInVideoAd(StandInVideo& video, QString network, std::function<void()> completed,
                   std::function<void()> closed)
        : video_(video), network_(std::move(network)), completed_(std::move(completed)),
          closed_(std::move(closed)) {}

    void load() override { loaded_ = true; }
    bool isReady() const override { return loaded_; }

    void show() override {
        // One load serves one showing, so isReady() is false again until the next load().
        loaded_ = false;
        playing_ = video_.play(network_, [this](double watched) {
            // The reward comes before the closing report. The ad must outlive the first call, as
            // the second callback is read from it.
            if (completed_ && watched >= WHOLE_VIDEO) {
                completed_();
            }
            closed_();
        });
    }

private:
    StandInVideo& video_;
    QString network_;
    std::function<void()> completed_;
    std::function<void()> closed_;
    bool loaded_ = false;
    Subscription playing_;
};

} // namespace

std::unique_ptr<VungleSdk::Session> StandInNetworks::start(const QString&, const Options& options,
                                                           VungleSdk::Reports reports) {
    return std::make_unique<StandInVungleSession>(video_, options.stopDialog, std::move(reports));
}

std::unique_ptr<MaioSdk::Session> StandInNetworks::start(const QString&) {
    return std::make_unique<StandInMaioSession>(video_);
}

std::unique_ptr<VideoAd> StandInNetworks::createRewarded(const QString&, const QString&,
                                                         NendSdk::Reports reports) {
    return std::make_unique<StandInVideoAd>(video_, "nend", reports.completed, reports.closed);
}

std::unique_ptr<VideoAd> StandInNetworks::createAd(VideoMode mode, const QString&,
                                                   AdvertSdk::Reports reports) {
    // In any other mode the ad gets an empty `completed`, so even a full view brings no reward.
    return std::make_unique<StandInVideoAd>(
        video_, "AdMob / ADX", mode == VideoMode::Rewarded ? reports.rewarded : nullptr, reports.closed);
}

} // namespace tobuna
