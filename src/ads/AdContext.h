#pragma once

#include "ads/AdHost.h"
#include "core/MyClickManager.h"
#include "core/RunningState.h"
#include "core/Settings.h"
#include "core/sound/SoundMaster.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Random.h"
#include "platform/WebView.h"
#include "runtime/Stage.h"

namespace tobuna {

/// What the in-house ads use of the game around them. All of it must outlive the ad manager.
struct AdContext {
    AdHost& host;
    /// The outermost clip: the parent of the covering ads, which every press reaches.
    Sprite& root;
    Stage& stage;
    const Settings& settings;
    RunningState& state;
    MyClickManager& clicks;
    SoundMaster& sound;
    Device& device;
    const Files& files;
    Http& http;
    WebViews& webViews;
    Random& random;
};

} // namespace tobuna
