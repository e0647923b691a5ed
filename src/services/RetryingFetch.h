#pragma once

#include "services/TimedRequest.h"

#include <functional>

namespace tobuna {

/// What a fetch needs of the running game.
struct FetchContext {
    Http& http;
    Timers& timers;
    /// True while the app is suspended.
    const bool& suspended;
};

/// Fetches one text from a server, and keeps trying until it has a reply. Attempts after a failure come on
/// a steady beat; a failure while the app is suspended waits for _fukki(). Nothing is reported to the player.
class RetryingFetch {
public:
    static constexpr Millis TIMEOUT = 10'000;
    static constexpr Millis RETRY_PERIOD = 15'000;

    /// Asked anew for every attempt, so that it can carry a fresh cache-buster.
    using Address = std::function<QString()>;
    /// Takes the trimmed reply. False means that it cannot be used, which counts as a failed attempt. An
    /// empty reply ends the fetch without coming here.
    using Handler = std::function<bool(const QString& reply)>;

    RetryingFetch(const FetchContext& context, Address address, Handler handler);

    /// Makes an attempt now. Nothing is sent before the first call.
    void check_start();

    /// Takes up a retry that was held back by a suspension.
    void _fukki();

private:
    void finishAttempt(const Http::Reply& reply);
    bool accept(const QString& reply) const;
    void scheduleRetry();

    FetchContext context_;
    Address address_;
    Handler handler_;
    TimedRequest request_;
    Subscription send_timer_;
    bool retryWanted_ = false;
    /// The retry is held back until _fukki().
    bool chudanFlg_ = false;
};

} // namespace tobuna
