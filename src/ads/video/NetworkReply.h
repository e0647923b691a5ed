#pragma once

#include "ads/video/NetworkConfig.h"
#include "platform/DeviceInfo.h"

#include <map>
#include <optional>

namespace tobuna {

using NetworkConfigs = std::map<Network, NetworkConfig>;

/// Reads the app server's reply, URL-encoded name=value pairs such as "nend_key_and_inter=…", and gives all
/// five networks' values for the device's platform. Outside Japan maio and nend lose their keys in a mode
/// that Vungle or AdMob can serve. Gives nothing when a piece of the reply has no "=".
std::optional<NetworkConfigs> decodeNetworkReply(const QString& reply, const DeviceInfo& device);

} // namespace tobuna
