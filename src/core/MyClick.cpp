/*
 * Turns the pointer events of one display object into calls of its handlers and tints the object
 * while it is pressed. Press, release and roll-out handlers go through the scheduler, while the
 * drag handler is called directly from a frame hook that lives from the press to the release or
 * roll-out. The down flag ties these together: a release counts only if the press has not rolled
 * out before.
 */
#include "core/MyClick.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tobuna {
namespace {

constexpr double NORMAL_BRIGHTNESS = 0;
constexpr double WHITE_OFFSET = 255;

} // namespace

MyClick::MyClick(Stage& stage, Sprite& object, Scheduler schedule)
    : stage_(stage), obj_(object), schedule_(std::move(schedule)) {}

void MyClick::setPressHandlers(PointerHandler press, PointerHandler release) {
    if (!press_ && !release_) {
        press_ = std::move(press);
        release_ = std::move(release);
        listen();
    }
}

void MyClick::setMoveHandler(PointerHandler move) {
    if (!move_) {
        move_ = std::move(move);
        // An object that can be dragged is not tinted, and this stays so even after its handlers
        // are removed.
        meido_change_ng_ = true;
        listen();
    }
}

void MyClick::setOutHandler(PointerHandler out) {
    if (!out_) {
        // This does not start listening: a roll-out is reported only for an object that also has a
        // press or release handler.
        out_ = std::move(out);
    }
}

void MyClick::myRemoveEventListener() {
    // The setters ignore a new handler while an old one is set, so clearing these lets the object
    // be registered again; the emptied listener list makes listen() connect afresh.
    press_ = release_ = move_ = out_ = nullptr;
    moveHook_.reset();
    listeners_.clear();
}

void MyClick::listen() {
    if (listeners_.empty()) {
        listeners_.push_back(obj_.onPress.connect(std::bind_front(&MyClick::onPress, this)));
        listeners_.push_back(obj_.onRelease.connect(std::bind_front(&MyClick::onRelease, this)));
        listeners_.push_back(obj_.onRollOut.connect(std::bind_front(&MyClick::onRollOut, this)));
    }
}

void MyClick::onPress(const PointerEvent& event) {
    if (move_) {
        if (!moveHook_.active()) {
            moveHook_ = stage_.onFrame.connect([this] { move_loop(); });
        }
        back_e_ = {event.target, {std::trunc(event.position.x()), std::trunc(event.position.y())}};
    }
    down_flg_ = true;
    meidoChange(meido);
    schedule(press_, event);
}

void MyClick::onRelease(const PointerEvent& event) {
    moveHook_.reset();
    if (std::exchange(down_flg_, false)) {
        meidoChange(NORMAL_BRIGHTNESS);
        schedule(release_, event);
    }
}

void MyClick::onRollOut(const PointerEvent& event) {
    moveHook_.reset();
    // The exchange stands first so that the flag is cleared even without such handlers, and a
    // later release is then ignored.
    if (std::exchange(down_flg_, false) && (press_ || release_)) {
        meidoChange(NORMAL_BRIGHTNESS);
        schedule(out_, event);
    }
}

void MyClick::move_loop() {
    // The comparison is with the press and not with the last frame, so a pointer held away from
    // that point keeps calling the handler every frame.
    if (const QPointF position = stage_.pointer().position(); position != back_e_.position) {
        // A copy, because the handler may drop this record.
        const PointerHandler move = move_;
        move({back_e_.target, position});
    }
}

void MyClick::meidoChange(double brightness) {
    if (meido_change_ng_ || obj_.alpha == 0) {
        return;
    }
    // A brightness of -0.5 halves the colours and adds nothing; 0.5 halves them and adds 127.5,
    // halfway to white. At 0 the factors are 1 and the offsets 0, which restores the object.
    obj_.colorTransform.multipliers.fill(1 - std::abs(brightness));
    obj_.colorTransform.offsets.fill(WHITE_OFFSET * std::max(brightness, 0.0));
}

void MyClick::schedule(const PointerHandler& handler, const PointerEvent& event) const {
    if (handler) {
        schedule_(obj_, handler, event);
    }
}

} // namespace tobuna
