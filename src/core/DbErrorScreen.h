#pragma once

#include "core/RunningState.h"
#include "core/store/StoreError.h"
#include "runtime/clip/MovieClip.h"

namespace tobuna {

/// The full-screen message of the saved-data store. Once shown it stays above everything else in the root and
/// takes every press; only its button, where the message has one, acts.
class DbErrorScreen {
public:
    DbErrorScreen(Stage& stage, Sprite& root, const RunningState& state)
        : stage_(stage), root_(root), state_(state) {}

    /// Replaces the message and the button that are shown.
    void disp_err_pop(const StoreError& error);

private:
    void build();
    void showButton(const QString& label, double top);
    void play_loop();

    Stage& stage_;
    Sprite& root_;
    const RunningState& state_;
    std::shared_ptr<MovieClip> layer_;
    std::function<void()> errLastFunc_;
    bool pressed_ = false;
    std::vector<Subscription> hooks_;
};

} // namespace tobuna
