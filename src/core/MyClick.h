#pragma once

#include "runtime/Stage.h"

namespace tobuna {

using PointerHandler = std::function<void(const PointerEvent&)>;

/// The registry's record of one display object: whether it is pressed, how dark it is drawn meanwhile, and
/// the handlers for its press, release, drag and roll-out.
class MyClick {
public:
    /// Calls a handler a moment later, outside the pointer event.
    using Scheduler = std::function<void(Sprite& object, const PointerHandler&, const PointerEvent&)>;

    MyClick(Stage& stage, Sprite& object, Scheduler schedule);
    MyClick(const MyClick&) = delete;
    MyClick& operator=(const MyClick&) = delete;

    /// The press brightness, from -1 (black) over 0 to 1 (white).
    double meido = 0;
    int key = 0;

    /// Either handler may be empty. Ignored while the object has a press or a release handler.
    void setPressHandlers(PointerHandler press, PointerHandler release);
    /// Ignored while the object has one.
    void setMoveHandler(PointerHandler move);
    /// Ignored while the object has one.
    void setOutHandler(PointerHandler out);

    void moveTimerStop() { moveHook_.reset(); }

    /// Forgets every handler and stops listening; the tag and the object's colours stay as they are.
    void myRemoveEventListener();

private:
    void listen();
    void onPress(const PointerEvent& event);
    void onRelease(const PointerEvent& event);
    void onRollOut(const PointerEvent& event);
    void move_loop();
    void meidoChange(double brightness);
    void schedule(const PointerHandler& handler, const PointerEvent& event) const;

    Stage& stage_;
    Sprite& obj_;
    Scheduler schedule_;

    PointerHandler press_;
    PointerHandler release_;
    PointerHandler move_;
    PointerHandler out_;

    bool down_flg_ = false;
    bool meido_change_ng_ = false;
    /// The last press, its position without the fraction.
    PointerEvent back_e_;

    std::vector<Subscription> listeners_;
    Subscription moveHook_;
};

} // namespace tobuna
