/*
 * Races a GET against a timer; the first to end drops the other and delivers its outcome.
 */
#include "services/TimedRequest.h"

#include <utility>

namespace tobuna {

void TimedRequest::send(const QString& url, Millis timeout, Http::Completion onDone) {
    onDone_ = std::move(onDone);
    timeout_ = timers_.after(timeout, [this] { finish(std::nullopt); });
    request_ = http_.get(url, [this](const Http::Reply& reply) { finish(reply); });
}

void TimedRequest::finish(const Http::Reply& reply) {
    timeout_.reset();
    request_.reset();
    // The callback is taken out before it runs, since it may call send() and store a new one.
    std::exchange(onDone_, nullptr)(reply);
}

} // namespace tobuna
