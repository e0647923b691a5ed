#pragma once

#include "ads/video/NetworkConfig.h"
#include "platform/Random.h"

#include <map>
#include <vector>

namespace tobuna {

/// Decides in which order the networks are tried for the plays of one mode. The first is drawn from a bag
/// without replacement, so that over one bag each network leads exactly as often as its weight says; the
/// others follow as substitutes. A network with no weight or a negative one is never tried.
class NetworkOrder {
public:
    using Networks = std::vector<Network>;

    explicit NetworkOrder(Random& random) : random_(random) {}

    void setWeight(Network network, int weight) { weights_[network] = weight; }

    /// The order for one play, which may be empty. Takes one entry from the bag.
    Networks randGet();

private:
    void randSet();
    Networks normalRandGet();
    Networks substitutesFor(Network drawn);
    void shuffle(Networks& networks);
    int weightOf(Network network) const;

    Random& random_;
    std::map<Network, int> weights_;
    /// The bag.
    Networks isPlayPriority_;
};

} // namespace tobuna
