#pragma once

#include "core/MyClick.h"

#include <map>

namespace tobuna {

/// The one way in which the game wires pointer input to display objects. A registered object is darkened
/// while it is pressed, and the press is cancelled when the pointer leaves it. Handlers run a millisecond
/// after their event, except move handlers, which run once a frame during a drag.
///
/// A record ends with its object, and a handler whose object is gone by then is not called. A handler may
/// therefore capture whatever owns the object.
class MyClickManager {
public:
    /// For a button, which has no use for the event.
    using ClickHandler = std::function<void()>;

    MyClickManager(Stage& stage, double commonDownMeido) : stage_(stage), commonDownMeido_(commonDownMeido) {}
    MyClickManager(const MyClickManager&) = delete;
    MyClickManager& operator=(const MyClickManager&) = delete;

    // An object has one of these at most: a later one is ignored until removeEventListener().

    /// A click: a release over the object that ends a press on it.
    void addEventListener(Sprite& object, PointerHandler click);
    void addEventListener(Sprite& object, ClickHandler click);
    void addEventListenerDown(Sprite& object, PointerHandler press);
    void addEventListenerDownUp(Sprite& object, PointerHandler press, PointerHandler release);

    /// Runs in each frame in which a pressed pointer stands anywhere but where it went down. An object with a
    /// move handler is never darkened.
    void addEventListenerMove(Sprite& object, PointerHandler move);
    /// The pointer has left the object during a press.
    void addEventListenerOut(Sprite& object, PointerHandler out);

    /// Tags an object, so that one handler can serve many.
    void setKey(Sprite& object, int key);
    /// The tag of the event's target, which is the registered object only if that takes input as a whole; 0
    /// when the target has no record.
    int getKey(const PointerEvent& event) const;

    /// Call it after registering, which sets the common brightness.
    void setDownMeido(const Sprite& object, double brightness);

    void removeEventListener(const Sprite& object) { myClickArr_.erase(&object); }
    /// Ends the registrations of the target and of everything in it.
    void removeEventListenerAll(const Sprite& target);

    /// Stops following every drag until its next press.
    void moveTimerStopAll();

    bool hitCheck(const Sprite& object) const { return myClickArr_.contains(&object); }

private:
    struct Record {
        std::unique_ptr<MyClick> click;
        Subscription objectDestroyed;
    };

    MyClick& recordOf(Sprite& object);
    void schedule(Sprite& object, const PointerHandler& handler, const PointerEvent& event);

    Stage& stage_;
    double commonDownMeido_;
    std::map<const Sprite*, Record> myClickArr_;
    std::vector<Subscription> scheduled_;
};

} // namespace tobuna
