#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tobuna {

/// A request in flight. Destroying it abandons the request, and an abandoned request reports nothing.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;
};

/// Fetches small texts from the maker's servers without ever making a frame wait.
class Http {
public:
    /// The whole body as text, or nothing after a load error: no host, no connection, a status outside
    /// 200 to 299, or a body over MAX_REPLY_BYTES.
    using Reply = std::optional<QString>;
    using Completion = std::function<void(const Reply&)>;

    static constexpr qint64 MAX_REPLY_BYTES = qint64{1024} * 1024;

    virtual ~Http() = default;

    /// Sends a GET to an address that is already percent-encoded. `onDone` comes at most once, between
    /// frames and never inside this call, and may destroy the request. There is no time-out.
    [[nodiscard]] virtual std::unique_ptr<HttpRequest> get(const QString& url, Completion onDone) = 0;
};

} // namespace tobuna
