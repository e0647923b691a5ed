#pragma once

#include "platform/Http.h"
#include "runtime/Timers.h"

#include <QStringList>

#include <map>

namespace tobuna::test {

/// A network whose answers the test writes, path by path. They arrive on the game's timers; a path without
/// an answer fails, as when the device is offline.
class FakeHttp final : public Http {
public:
    explicit FakeHttp(Timers& timers) : timers_(timers) {}

    std::unique_ptr<HttpRequest> get(const QString& url, Completion onDone) override;

    /// These three hold for every later request of the path.
    void answer(const QString& path, const QString& body, Millis delay = 1);
    void fail(const QString& path, Millis delay = 1);
    void hang(const QString& path);

    /// The whole addresses asked for on this path so far.
    QStringList requestsTo(const QString& path) const;

    QStringList requests;

private:
    struct Script {
        Reply reply;
        /// Nothing for a server that never answers.
        std::optional<Millis> delay = 1;
    };

    Timers& timers_;
    std::map<QString, Script> scripts_;
};

} // namespace tobuna::test
