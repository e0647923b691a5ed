#pragma once

#include "platform/sdk/AdvertSdk.h"

#include <QString>

#include <array>
#include <optional>

namespace tobuna {

/// The five video networks. Wherever they are ranked, the lower number wins a tie.
enum class Network {
    PriorityVungleNum = 1,
    PriorityMaioNum,
    PriorityNendNum,
    PriorityAdmobNum,
    PriorityAdxNum
};

inline constexpr int VIDEO_LENGTH = 5;
inline constexpr std::array<Network, VIDEO_LENGTH> ALL_NETWORKS{
    Network::PriorityVungleNum, Network::PriorityMaioNum, Network::PriorityNendNum, Network::PriorityAdmobNum,
    Network::PriorityAdxNum};

inline constexpr std::array ALL_VIDEO_MODES{VideoMode::Rewarded, VideoMode::Interstitial};

/// One value for each mode of play.
template <class Value>
struct PerMode {
    Value rewarded{};
    Value interstitial{};

    Value& operator[](VideoMode mode) { return mode == VideoMode::Rewarded ? rewarded : interstitial; }
    const Value& operator[](VideoMode mode) const {
        return mode == VideoMode::Rewarded ? rewarded : interstitial;
    }
};

/// What the app server says about one network in one mode. A value that it did not send is empty.
struct ModeConfig {
    /// The heaviest weight. It bounds the size of the bag that networks are drawn from.
    static constexpr int MAX_WEIGHT = 10000;

    /// What the network's SDK is set up with; without one the network does not serve this mode.
    QString key;
    /// What is played: the network's zone, spot or ad unit.
    QString zone;
    QString percent;

    bool hasKey() const { return !key.isEmpty(); }

    /// The percent cut to a whole number of at most MAX_WEIGHT; 0 when it is no number.
    int weight() const;
};

using NetworkConfig = PerMode<ModeConfig>;

/// The number that a percent text holds: 0 when it is empty, nothing when it is no number.
std::optional<double> readPercent(const QString& text);

} // namespace tobuna
