/*
 * Splits the reply into a map of names and values, then looks up key, zone and percent for each
 * network and mode under names built from prefix, field and suffix. The language rule edits that
 * map before the lookup, one mode at a time.
 */
#include "ads/video/NetworkReply.h"

#include "core/MyUtil.h"

#include <QUrl>

namespace tobuna {

namespace {

using ReplyValues = std::map<QString, QString>;

constexpr std::array<std::pair<Network, const char*>, VIDEO_LENGTH> NETWORK_PREFIXES{{
    {Network::PriorityVungleNum, "vungle"},
    {Network::PriorityMaioNum, "maio"},
    {Network::PriorityNendNum, "nend"},
    {Network::PriorityAdmobNum, "admob"},
    {Network::PriorityAdxNum, "adx"},
}};

/// Of two values under one name the later holds. A "+" stays what it is, since a key may contain one.
std::optional<ReplyValues> decodePairs(const QString& reply) {
    ReplyValues values;
    for (const QByteArray& pair : reply.toUtf8().split('&')) {
        // The split comes before the decoding, so an encoded & or = stays inside its value, and
        // only the first = separates: "a=b=c" gives "b=c" under "a". An empty reply is one piece
        // without = and fails.
        const qsizetype equals = pair.indexOf('=');
        if (equals < 0) {
            return std::nullopt;
        }
        values[QUrl::fromPercentEncoding(pair.first(equals))] =
            QUrl::fromPercentEncoding(pair.sliced(equals + 1));
    }
    return values;
}

bool hasUsablePercent(const ReplyValues& values, const QString& name) {
    const auto found = values.find(name);
    // An empty percent reads as 0 and is usable; one that was not sent, is no number or is
    // negative is not.
    return found != values.end() && readPercent(found->second).value_or(-1) >= 0;
}

void applyLanguageRule(ReplyValues& values, const QString& suffix) {
    if (hasUsablePercent(values, "vungle_per" + suffix) || hasUsablePercent(values, "admob_per" + suffix)) {
        values.erase("maio_key" + suffix);
        values.erase("nend_key" + suffix);
    }
}

} // namespace

std::optional<NetworkConfigs> decodeNetworkReply(const QString& reply, const DeviceInfo& device) {
    std::optional<ReplyValues> values = decodePairs(reply);
    if (!values) {
        return std::nullopt;
    }
    const QString platform = device.isIOS() ? "_ios" : "_and";
    NetworkConfigs configs;
    for (const VideoMode mode : ALL_VIDEO_MODES) {
        const QString suffix = mode == VideoMode::Rewarded ? platform : platform + "_inter";
        if (!MyUtil::checkJP(device)) {
            applyLanguageRule(*values, suffix);
        }
        for (const auto& [network, prefix] : NETWORK_PREFIXES) {
            const QString stem = prefix;
            // The map's operator[] gives an empty string for a name that was not sent or was
            // erased above, so all five networks get an entry and an erased key makes hasKey()
            // false.
            configs[network][mode] = {.key = (*values)[stem + "_key" + suffix],
                                      .zone = (*values)[stem + "_zone" + suffix],
                                      .percent = (*values)[stem + "_per" + suffix]};
        }
    }
    return configs;
}

} // namespace tobuna
