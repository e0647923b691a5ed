#pragma once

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

/// The calls that the in-house ads make up to the application.
class AdHost {
public:
    virtual ~AdHost() = default;

    /// A network video is about to cover the game, and has gone again.
    virtual void suspendApp() = 0;
    virtual void resumeApp() = 0;

    /// The full-screen ad shows its page, has been closed, has failed.
    virtual void call_zengamen_ok() = 0;
    virtual void call_zengamen_stop() = 0;
    virtual void call_zengamen_ng() = 0;

    /// The cross-promotion wall has been closed.
    virtual void call_appJisha_stop() = 0;
};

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
