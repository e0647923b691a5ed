/*
 * Keeps timers in a multimap sorted by due time and fires those that have come due. The map holds
 * weak pointers, so dropping a Subscription is enough to cancel its timer; the dead entry is
 * discarded when its time comes.
 */
#include "runtime/Timers.h"

#include <algorithm>

namespace tobuna {

Subscription Timers::after(Millis delay, Callback callback) {
    return start(delay, std::nullopt, std::move(callback));
}

Subscription Timers::every(Millis period, Callback callback) {
    // A period of 0 would put the timer back at `now`, and the loop in runDue() would not end.
    return start(period, std::max<Millis>(period, 1), std::move(callback));
}

Subscription Timers::start(Millis delay, std::optional<Millis> period, Callback callback) {
    auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->period = period;
    // At least a millisecond, or a timer that restarts itself would never let runDue() return.
    waiting_.emplace(clock_.millis() + std::max<Millis>(delay, 1), timer);
    return Subscription(std::move(timer));
}

void Timers::runDue() {
    const Millis now = clock_.millis();
    while (!waiting_.empty() && waiting_.begin()->first <= now) {
        // Taken out before the callback, which may itself start timers.
        const auto timer = waiting_.extract(waiting_.begin()).mapped().lock();
        if (!timer || !timer->active) {
            continue;
        }
        if (timer->period) {
            // A timer of period 100 that was due at 100 but runs at 250 is next due at 350.
            waiting_.emplace(now + *timer->period, timer);
        } else {
            timer->active = false;
        }
        timer->callback();
    }
}

std::optional<Millis> Timers::nextDue() const {
    const auto next = std::find_if(waiting_.begin(), waiting_.end(),
                                   [](const auto& entry) { return !entry.second.expired(); });
    return next == waiting_.end() ? std::nullopt : std::optional(next->first);
}

} // namespace tobuna
