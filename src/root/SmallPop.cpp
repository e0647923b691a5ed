/*
 * Keeps one clip for the life of the pop-up: show() wires and plays it, close() starts its closing
 * frames, and play_loop() hides it on the last one. open_ already falls at close(), while
 * visibility lasts until the hiding.
 */
#include "root/SmallPop.h"

#include "root/FullScreenClip.h"
#include "root/Main.h"

#include <utility>

namespace tobuna {

void SmallPop::show(const std::vector<Button>& buttons) {
    MovieClip& pop = clip();
    // A pop-up shown while still open has its earlier handlers attached.
    unwire();
    for (const Button& button : buttons) {
        Main::getInstance().myClickManager.addEventListener(pop.child(button.path), button.onClick);
    }
    pop.gotoAndPlay(1);
    pop.visible = true;
    open_ = true;
}

void SmallPop::close() {
    if (std::exchange(open_, false)) {
        clip_->gotoAndPlay("startClose");
        unwire();
    }
}

bool SmallPop::play_loop() {
    if (!isVisible() || !clip_->isOnLastFrame()) {
        return false;
    }
    clip_->visible = false;
    return true;
}

MovieClip& SmallPop::clip() {
    if (!clip_) {
        clip_ = addFullScreenClip(owner_, Main::getInstance().stage.library(), symbol_, marker_);
        clip_->visible = false;
        clip_->stop();
    }
    return *clip_;
}

void SmallPop::unwire() {
    Main::getInstance().myClickManager.removeEventListenerAll(*clip_);
}

} // namespace tobuna
