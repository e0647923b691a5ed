/*
 * Answers requests from scripts stored by path, with timers in place of a network. Each request is
 * noted, then its script decides whether and when the completion runs.
 */
#include "support/FakeHttp.h"

#include <QUrl>

namespace tobuna::test {

namespace {

struct ScriptedRequest final : HttpRequest {
    Subscription delivery;
};

} // namespace

std::unique_ptr<HttpRequest> FakeHttp::get(const QString& url, Completion onDone) {
    requests.append(url);
    // Looks up the path alone, without host or query. The copy keeps a request under way from
    // changing when its path is scripted anew.
    const Script script = scripts_[QUrl(url).path()];
    auto request = std::make_unique<ScriptedRequest>();
    // Without a delay nothing is scheduled, so the completion never runs.
    if (script.delay) {
        request->delivery =
            timers_.after(*script.delay, [onDone = std::move(onDone), script] { onDone(script.reply); });
    }
    return request;
}

void FakeHttp::answer(const QString& path, const QString& body, Millis delay) {
    scripts_[path] = {body, delay};
}

void FakeHttp::fail(const QString& path, Millis delay) {
    scripts_[path] = {std::nullopt, delay};
}

void FakeHttp::hang(const QString& path) {
    scripts_[path] = {std::nullopt, std::nullopt};
}

QStringList FakeHttp::requestsTo(const QString& path) const {
    QStringList found = requests;
    found.removeIf([&](const QString& url) { return QUrl(url).path() != path; });
    return found;
}

} // namespace tobuna::test
