#include "core/Settings.h"

#include "runtime/clip/JsonNode.h"

namespace tobuna {

Settings Settings::load(const QString& path) {
    const JsonNode file = JsonNode::load(path);
    file.allowOnly(
        {"domain", "stats_domain", "push_domain", "web_domain", "passThroughHost", "attributionToken"});
    // Not through string(), which takes a "$" for a clip's parameter and quotes the text in its complaint.
    const JsonNode token = file["attributionToken"];
    return {
        .domain = file["domain"].string({}),
        .stats_domain = file["stats_domain"].string({}),
        .push_domain = file["push_domain"].string({}),
        .web_domain = file["web_domain"].string({}),
        .passThroughHost = file["passThroughHost"].string({}),
        .attributionToken = token.value().isString() ? token.value().toString() : token.string({}),
    };
}

void Settings::useServer(const QString& host) {
    domain = stats_domain = push_domain = web_domain = host;
}

} // namespace tobuna
