/*
 * Sends an attempt and sorts its outcome: a usable or empty reply stops the beat, a failure starts
 * it, and a failure during a suspension is just noted until _fukki().
 */
#include "services/RetryingFetch.h"

#include "core/MyUtil.h"

#include <utility>

namespace tobuna {

RetryingFetch::RetryingFetch(const FetchContext& context, Address address, Handler handler)
    : context_(context), address_(std::move(address)), handler_(std::move(handler)),
      request_(context.http, context.timers) {}

void RetryingFetch::check_start() {
    // Cleared before sending, so a tick that comes while this attempt is in flight does not
    // replace it.
    retryWanted_ = false;
    request_.send(address_(), TIMEOUT, [this](const Http::Reply& reply) { finishAttempt(reply); });
}

void RetryingFetch::_fukki() {
    if (std::exchange(chudanFlg_, false)) {
        scheduleRetry();
    }
}

void RetryingFetch::finishAttempt(const Http::Reply& reply) {
    if (reply && accept(*reply)) {
        send_timer_.reset();
    } else if (context_.suspended) {
        chudanFlg_ = true;
    } else {
        scheduleRetry();
    }
}

bool RetryingFetch::accept(const QString& reply) const {
    const QString text = MyUtil::trim(reply);
    return text.isEmpty() || handler_(text);
}

void RetryingFetch::scheduleRetry() {
    retryWanted_ = true;
    // A running beat is kept: a retry sent at 15 s that fails at 18 s is followed by one at 30 s.
    if (send_timer_.active()) {
        return;
    }
    send_timer_ = context_.timers.every(RETRY_PERIOD, [this] {
        if (retryWanted_) {
            check_start();
        }
    });
}

} // namespace tobuna
