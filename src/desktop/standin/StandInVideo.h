#pragma once

#include "desktop/standin/StandInScreen.h"
#include "platform/sdk/VungleSdk.h"

#include <optional>

namespace tobuna {

/// The test video that stands in for every network's: a few seconds of animals on parade, which close by
/// themselves or can be closed early.
class StandInVideo {
public:
    /// Told which share of the video was watched: 1 for all of it.
    using OnClosed = std::function<void(double watched)>;

    explicit StandInVideo(StandInScreen& screen) : screen_(screen) {}

    /// With a `stopDialog`, closing early asks first.
    [[nodiscard]] Subscription play(const QString& network, OnClosed onClosed,
                                    const std::optional<DialogText>& stopDialog = {});

private:
    void prepareQuestion(MovieClip& video, const DialogText& texts);
    void close(const MovieClip& video);

    StandInScreen& screen_;
    Signal<double> onClosed_;
};

} // namespace tobuna
