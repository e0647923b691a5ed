/*
 * Wires a real AdManager to the fake device, files and audio and to the caller's stage, network
 * and web views, and stands in for the game as its host. Each launch() replaces the manager but
 * keeps files, settings and state, so a later run finds what an earlier one stored.
 */
#pragma once

#include "ads/AdManager.h"
#include "support/FakeAudio.h"
#include "support/FakeDevice.h"
#include "support/FakeFiles.h"

namespace tobuna::test {

/// The in-house ads, set up as the game sets them up but with no scene. Change the settings, the state and
/// the device first, then launch().
struct AdRig final : AdHost {
    AdRig(Stage& gameStage, Http& network, WebViews& views)
        : stage(gameStage), http(network), webViews(views) {
        settings.useServer("app.test");
    }

    AdContext contextOn(const Files& storage) {
        return {*this, *root, stage, settings, state, clicks, sound, device, storage, http, webViews, random};
    }

    /// Starts a new run on the same files.
    void launch() {
        ads.reset();
        ads.emplace(contextOn(files));
        Library& library = stage.library();
        ads->useJishaZengamen();
        ads->useJishaWall(library.picture("JishaHaikei"), library.picture("JishaCloseBtn"),
                          library.picture("JishaTitle"));
        ads->useInterAdMC(nullptr, nullptr);
        // Taken again at each launch, because the units are added to the manager that was just
        // built.
        footer = &ads->addFotter();
        rectangle = &ads->addRectangle();
    }

    void suspendApp() override {
        state.chudanFlg = true;
        ads->_adChudanAll();
    }
    void resumeApp() override {
        state.chudanFlg = false;
        ads->fukki_no_ad = false;
        ads->_adActiveAll();
    }
    void call_zengamen_ok() override {}
    // With no scene to do it, the rig itself wakes the ads again at these three calls.
    void call_zengamen_stop() override { ads->_adActiveAll(); }
    void call_zengamen_ng() override { ads->_adActiveAll(); }
    void call_appJisha_stop() override { ads->_adActiveAll(); }

    Stage& stage;
    Http& http;
    WebViews& webViews;
    Settings settings;
    RunningState state;
    FakeDevice device;
    FakeFiles files;
    // The fixed seed makes the random choices repeatable.
    Random random{1};
    SavedData saved;
    FakeAudio audio{stage};
    SoundMaster sound{audio, stage, state, saved};
    MyClickManager clicks{stage, 0};
    std::shared_ptr<Sprite> root = stage.emplaceChild<Sprite>();

    // Declared after the objects its context refers to, so that it is destroyed before them.
    std::optional<AdManager> ads;
    Ad* footer = nullptr;
    Ad* rectangle = nullptr;
};

} // namespace tobuna::test
