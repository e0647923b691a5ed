#pragma once

#include "desktop/standin/StandInAnalytics.h"
#include "desktop/standin/StandInExtensions.h"
#include "desktop/standin/StandInNetworks.h"
#include "desktop/standin/StandInNotifications.h"
#include "desktop/standin/StandInShare.h"
#include "platform/sdk/Sdks.h"

namespace tobuna {

/// The desktop's stand-ins for everything that only a phone has. None of them sends anything anywhere.
class StandIns {
public:
    /// `window` shows `stage`, and both must outlive the stand-ins, which in turn must outlive the game.
    StandIns(GameWindow& window, Stage& stage, const QString& assetsDir, const DeviceInfo& device)
        : screenStage_(stage.clock(), assetsDir), screen_(window, screenStage_), networks_(screen_),
          share_(screen_, stage), notifications_(device, stage.timers()), analytics_(device),
          extensions_(device) {}

    Sdks sdks() {
        return {networks_, networks_, networks_, networks_, share_, notifications_, analytics_, extensions_};
    }

private:
    Stage screenStage_;
    StandInScreen screen_;
    StandInNetworks networks_;
    StandInShare share_;
    StandInNotifications notifications_;
    StandInAnalytics analytics_;
    StandInExtensions extensions_;
};

} // namespace tobuna
