/*
 * Hands out a fixed push token through a timer, to whoever subscribes with a prepared notifier.
 */
#include "desktop/standin/StandInNotifications.h"

namespace tobuna {

namespace {

constexpr auto TEST_PUSH_TOKEN = "stand-in-device-token";

class StandInNotifier final : public RemoteNotifications::Notifier {
public:
    StandInNotifier(Timers& timers, RemoteNotifications::OnToken onToken)
        : timers_(timers), onToken_(std::move(onToken)) {}

    void subscribe() override {
        // The timer keeps the token from arriving inside subscribe() itself. Destroying the
        // notifier drops the subscription and with it a token still on its way.
        delivery_ = timers_.after(0, [this] { onToken_(TEST_PUSH_TOKEN); });
    }

private:
    Timers& timers_;
    RemoteNotifications::OnToken onToken_;
    Subscription delivery_;
};

} // namespace

std::unique_ptr<RemoteNotifications::Notifier> StandInNotifications::prepare(OnToken onToken) {
    return std::make_unique<StandInNotifier>(timers_, std::move(onToken));
}

} // namespace tobuna
