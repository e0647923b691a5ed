#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace tobuna {

/// The system's service for push notifications.
class RemoteNotifications {
public:
    using OnToken = std::function<void(const QString& deviceToken)>;

    /// No token comes after the notifier has been destroyed.
    class Notifier {
    public:
        virtual ~Notifier() = default;

        /// Asks the user for permission, with the system's default options. A refusal is not reported.
        virtual void subscribe() = 0;
    };

    virtual ~RemoteNotifications() = default;

    /// Whether the system offers at least one style of notification.
    virtual bool offersAnyStyle() const = 0;

    /// `onToken` comes between frames, at any time after a subscription and perhaps more than once.
    virtual std::unique_ptr<Notifier> prepare(OnToken onToken) = 0;
};

} // namespace tobuna
