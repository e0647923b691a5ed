#pragma once

#include "core/RunningState.h"
#include "core/store/StoreError.h"
#include "runtime/clip/MovieClip.h"

namespace tobuna {

/// The full-screen message of the saved-data store. Once shown it takes every press; only its button, where
/// the message has one, acts. It lies on the stage, above the root, so that nothing which the root raises,
/// the curtain for one, covers it even for a frame.
class DbErrorScreen {
public:
    /// Sent on the stage with each message. Native views lie above all that is drawn, and must make way.
    static constexpr const char* SHOWN_EVENT_NAME = "DB_ERROR_SHOWN_EVENT";

    DbErrorScreen(Stage& stage, RunningState& state) : stage_(stage), state_(state) {}
    DbErrorScreen(const DbErrorScreen&) = delete;
    DbErrorScreen& operator=(const DbErrorScreen&) = delete;
    ~DbErrorScreen();

    /// Replaces the message and the button that are shown.
    void disp_err_pop(const StoreError& error);

private:
    void build();
    void showButton(const QString& label, double top);
    void play_loop();

    Stage& stage_;
    RunningState& state_;
    std::shared_ptr<MovieClip> layer_;
    std::function<void()> errLastFunc_;
    bool pressed_ = false;
    std::vector<Subscription> hooks_;
};

} // namespace tobuna
