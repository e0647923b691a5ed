#pragma once

#include "platform/Http.h"
#include "runtime/Timers.h"

#include <memory>

namespace tobuna {

/// One HTTP GET at a time, each with a time-out after which it is abandoned and counts as a load error.
class TimedRequest {
public:
    TimedRequest(Http& http, Timers& timers) : http_(http), timers_(timers) {}
    TimedRequest(const TimedRequest&) = delete;
    TimedRequest& operator=(const TimedRequest&) = delete;

    /// Abandons any request still in flight. `onDone` comes once, and never inside this call.
    void send(const QString& url, Millis timeout, Http::Completion onDone);

    bool inFlight() const { return request_ != nullptr; }

private:
    void finish(const Http::Reply& reply);

    Http& http_;
    Timers& timers_;
    Http::Completion onDone_;
    std::unique_ptr<HttpRequest> request_;
    Subscription timeout_;
};

} // namespace tobuna
