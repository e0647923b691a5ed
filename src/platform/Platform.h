#pragma once

#include "platform/Audio.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Random.h"
#include "platform/WebView.h"
#include "platform/sdk/Sdks.h"

namespace tobuna {

/// All that a port supplies besides a clock and a host for the stage. Each part outlives the game.
struct Platform {
    Device& device;
    Files& files;
    Random& random;
    Audio& audio;
    Http& http;
    WebViews& webViews;
    Sdks sdks;
};

} // namespace tobuna
