#pragma once

#include "desktop/standin/StandInScreen.h"
#include "platform/sdk/ShareService.h"

namespace tobuna {

/// Stands in for the share sheet: it shows what would be shared, sends nothing anywhere, and closes. Every
/// app counts as installed, and a file offered to one is shown on the same sheet.
class StandInShare final : public ShareService {
public:
    /// `game` is deactivated when a file goes to another app, as it is on a phone.
    StandInShare(StandInScreen& screen, Stage& game) : screen_(screen), game_(game) {}

    bool isSupported() const override { return true; }
    std::unique_ptr<Session> setUp(std::function<void()> onClosed) override;

private:
    StandInScreen& screen_;
    Stage& game_;
};

} // namespace tobuna
