#pragma once

#include "platform/Clock.h"
#include "runtime/Subscription.h"

#include <functional>
#include <map>
#include <optional>

namespace tobuna {

/// One-shot and repeating timers on the injected clock. They fire between frames, also while the frame rate
/// is 0; of two that are due together the one started first fires first.
class Timers {
public:
    using Callback = std::function<void()>;

    explicit Timers(const Clock& clock) : clock_(clock) {}

    [[nodiscard]] Subscription after(Millis delay, Callback callback);

    /// A timer that is late fires once and then keeps its period from there.
    [[nodiscard]] Subscription every(Millis period, Callback callback);

    void runDue();

    /// When runDue() is next worth calling, or nothing when no timer waits.
    std::optional<Millis> nextDue() const;

private:
    struct Timer : Subscription::Link {
        Callback callback;
        std::optional<Millis> period;
    };

    Subscription start(Millis delay, std::optional<Millis> period, Callback callback);

    const Clock& clock_;
    std::multimap<Millis, std::weak_ptr<Timer>> waiting_;
};

} // namespace tobuna
