#pragma once

#include <memory>
#include <utility>

namespace tobuna {

/// Owns a hook, a listener or a timer. The callback is never called again once its subscription has been
/// reset, replaced or destroyed, so an object that keeps its subscriptions as members may capture `this`.
/// A subscription may outlive whatever it is subscribed to.
class Subscription {
public:
    /// What a subscription and its source share.
    struct Link {
        bool active = true;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Link> link) : link_(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    ~Subscription() { reset(); }

    Subscription& operator=(Subscription&& other) noexcept {
        reset();
        link_ = std::move(other.link_);
        return *this;
    }

    void reset() noexcept {
        if (const auto link = std::exchange(link_, nullptr)) {
            link->active = false;
        }
    }

    /// False when empty, and after a one-shot timer has fired.
    bool active() const { return link_ && link_->active; }

private:
    std::shared_ptr<Link> link_;
};

} // namespace tobuna
