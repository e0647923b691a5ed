/*
 * Keeps one record for each sprite, keyed by its address, and puts the press, release, move and
 * out handlers into the MyClick in that record. The record is made by the first registration or
 * setKey() and erased when the sprite signals its destruction, so that no key outlives its object.
 * Each MyClick is given schedule() as its way to run a handler, which puts the call on the stage's
 * timers.
 */
#include "core/MyClickManager.h"

namespace tobuna {
namespace {

constexpr Millis HANDLER_DELAY = 1;

} // namespace

void MyClickManager::addEventListener(Sprite& object, PointerHandler click) {
    addEventListenerDownUp(object, nullptr, std::move(click));
}

void MyClickManager::addEventListener(Sprite& object, ClickHandler click) {
    addEventListener(object, [click = std::move(click)](const PointerEvent&) { click(); });
}

void MyClickManager::addEventListenerDown(Sprite& object, PointerHandler press) {
    addEventListenerDownUp(object, std::move(press), nullptr);
}

void MyClickManager::addEventListenerDownUp(Sprite& object, PointerHandler press, PointerHandler release) {
    MyClick& record = recordOf(object);
    record.meido = commonDownMeido_;
    record.setPressHandlers(std::move(press), std::move(release));
}

void MyClickManager::addEventListenerMove(Sprite& object, PointerHandler move) {
    recordOf(object).setMoveHandler(std::move(move));
}

void MyClickManager::addEventListenerOut(Sprite& object, PointerHandler out) {
    recordOf(object).setOutHandler(std::move(out));
}

void MyClickManager::setKey(Sprite& object, int key) {
    recordOf(object).key = key;
}

// The address serves only as a lookup key. A target that is already destroyed gives a null key,
// which no record has, and so the result is 0.
int MyClickManager::getKey(const PointerEvent& event) const {
    const auto found = myClickArr_.find(event.target.lock().get());
    return found == myClickArr_.end() ? 0 : found->second.click->key;
}

void MyClickManager::setDownMeido(const Sprite& object, double brightness) {
    if (const auto found = myClickArr_.find(&object); found != myClickArr_.end()) {
        found->second.click->meido = brightness;
    }
}

void MyClickManager::removeEventListenerAll(const Sprite& target) {
    if (const auto own = myClickArr_.find(&target); own != myClickArr_.end()) {
        own->second.click->myRemoveEventListener();
    }
    // The target's own record stays in the map with its listeners removed, so hitCheck() still
    // finds it; the records of the objects inside it are erased.
    std::erase_if(myClickArr_,
                  [&](const auto& entry) { return entry.first != &target && target.contains(*entry.first); });
}

void MyClickManager::moveTimerStopAll() {
    for (const auto& [object, record] : myClickArr_) {
        record.click->moveTimerStop();
    }
}

// Looking up a new address inserts an empty record, and the missing click shows that it has yet to
// be filled. Later registrations reuse the same MyClick.
MyClick& MyClickManager::recordOf(Sprite& object) {
    Record& record = myClickArr_[&object];
    if (!record.click) {
        record.click =
            std::make_unique<MyClick>(stage_, object, std::bind_front(&MyClickManager::schedule, this));
        record.objectDestroyed =
            object.onDestroy.connect([this, address = &object] { myClickArr_.erase(address); });
    }
    return *record.click;
}

// Inactive subscriptions are swept out on each call, or the vector would grow with every event.
void MyClickManager::schedule(Sprite& object, const PointerHandler& handler, const PointerEvent& event) {
    std::erase_if(scheduled_, [](const Subscription& call) { return !call.active(); });
    scheduled_.push_back(
        stage_.timers().after(HANDLER_DELAY, [owner = object.weak_from_this(), handler, event] {
            // The timer holds its own copies of the handler and event but only a weak reference to
            // the object. The lock keeps the object alive until the handler returns.
            if (const auto alive = owner.lock()) {
                handler(event);
            }
        }));
}

} // namespace tobuna
