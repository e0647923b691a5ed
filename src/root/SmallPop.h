#pragma once

#include "core/MyClickManager.h"
#include "runtime/clip/MovieClip.h"

namespace tobuna {

/// A pop-up that is a plain library clip: it opens from frame 1, stops by itself, and closes from its label
/// "startClose" to its last frame. The clip is made at the first showing and then kept.
class SmallPop {
public:
    struct Button {
        /// The child's path, such as "uiObj.yesButton".
        QString path;
        MyClickManager::ClickHandler onClick;
    };

    /// The clip will lie in `owner` just below the depth marker, or on top when `marker` is empty.
    SmallPop(Sprite& owner, QString symbol, QString marker = {})
        : owner_(owner), symbol_(std::move(symbol)), marker_(std::move(marker)) {}

    /// Opens it from the start, also when it is open, and wires its buttons.
    void show(const std::vector<Button>& buttons);
    /// Starts the closing and unwires the buttons. Does nothing unless it is open.
    void close();
    /// The owner's frame step hides it after its closing; true in the frame in which that happens.
    bool play_loop();

    /// From show() until play_loop() has hidden it.
    bool isVisible() const { return clip_ && clip_->visible; }

    /// Makes the clip, hidden, if there is none yet.
    MovieClip& clip();

private:
    void unwire();

    Sprite& owner_;
    QString symbol_;
    QString marker_;
    std::shared_ptr<MovieClip> clip_;
    bool open_ = false;
};

} // namespace tobuna
