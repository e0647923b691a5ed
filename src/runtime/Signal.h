#pragma once

#include "runtime/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace tobuna {

/// Calls its listeners in the order in which they were connected. A listener may connect and disconnect
/// listeners and may destroy the signal; one connected during a notification waits for the next.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription connect(Listener listener) {
        std::erase_if(slots_, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>();
        slot->listener = std::move(listener);
        slots_.push_back(slot);
        return Subscription(std::move(slot));
    }

    void notify(Args... args) const {
        for (const auto& connected : std::vector(slots_)) {
            if (const auto slot = connected.lock(); slot && slot->active) {
                slot->listener(args...);
            }
        }
    }

private:
    struct Slot : Subscription::Link {
        Listener listener;
    };

    std::vector<std::weak_ptr<Slot>> slots_;
};

} // namespace tobuna
