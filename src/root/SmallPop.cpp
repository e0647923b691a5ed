#include "root/SmallPop.h"

#include "root/BasePop.h"
#include "root/Main.h"

#include <utility>

namespace tobuna {

void SmallPop::show(const std::vector<Button>& buttons) {
    MovieClip& pop = clip();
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
        clip_ = Main::getInstance().stage.library().clip(symbol_);
        clip_->y = BasePop::FULL_SCREEN_Y;
        clip_->visible = false;
        clip_->stop();
        if (marker_.isEmpty()) {
            owner_.addChild(clip_);
        } else {
            owner_.addChildBelow(clip_, owner_.child(marker_));
        }
    }
    return *clip_;
}

void SmallPop::unwire() {
    Main::getInstance().myClickManager.removeEventListenerAll(*clip_);
}

} // namespace tobuna
