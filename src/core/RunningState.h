#pragma once

#include "runtime/Stage.h"

namespace tobuna {

/// How the app is running just now. The root owns it; the managers below the root read it from here.
struct RunningState {
    static constexpr int displayHeightMax = 1270;

    /// The app is suspended. Every frame step and timer does nothing meanwhile.
    bool chudanFlg = false;
    /// The share sheet or a video covers the app, so that an activation must not resume it.
    bool chudanSystemFlg = false;
    /// The saved-data store's message covers the game, as it will until the app ends.
    bool dbErrorFlg = false;
    /// The frame rate that the app runs at, kept through a suspension.
    int fps = Stage::LAUNCH_FRAME_RATE;
    /// The displayed size in stage units, centred on the stage.
    int displayWidth = Stage::WIDTH;
    int displaynHeight = Stage::HEIGHT;
};

} // namespace tobuna
