/*
 * Builds the order of networks for one play: randGet() refills an empty bag by weight, takes its
 * last entry and appends the substitutes. If the refill yields nothing, the networks of weight 0
 * are returned in shuffled order. Weights set while the bag still has entries change the
 * substitutes at once, but the draw only at the next refill.
 */
#include "ads/video/NetworkOrder.h"

#include "core/MyUtil.h"

#include <algorithm>
#include <iterator>

namespace tobuna {

namespace {

constexpr int UNSET_WEIGHT = -1;
constexpr int WEIGHT_PER_BAG_ENTRY = 5;

} // namespace

NetworkOrder::Networks NetworkOrder::randGet() {
    if (isPlayPriority_.empty()) {
        randSet();
    }
    if (isPlayPriority_.empty()) {
        return normalRandGet();
    }
    const Network drawn = isPlayPriority_.back();
    isPlayPriority_.pop_back();

    Networks order = substitutesFor(drawn);
    order.insert(order.begin(), drawn);
    return order;
}

void NetworkOrder::randSet() {
    for (const Network network : ALL_NETWORKS) {
        // A weight of 50 gives 10 entries; max() keeps a negative weight from becoming a negative
        // count.
        const int entries = std::max(0, weightOf(network) / WEIGHT_PER_BAG_ENTRY);
        isPlayPriority_.insert(isPlayPriority_.end(), entries, network);
    }
    shuffle(isPlayPriority_);
}

NetworkOrder::Networks NetworkOrder::normalRandGet() {
    Networks order;
    std::ranges::copy_if(ALL_NETWORKS, std::back_inserter(order),
                         [this](Network network) { return weightOf(network) == 0; });
    shuffle(order);
    return order;
}

NetworkOrder::Networks NetworkOrder::substitutesFor(Network drawn) {
    const auto weight = [this](Network network) { return weightOf(network); };
    Networks others(ALL_NETWORKS.begin(), ALL_NETWORKS.end());
    std::erase(others, drawn);

    const Network top = std::ranges::max(others, {}, weight);
    // With Vungle drawn and maio at 30, nend at 0, AdMob at 50 and ADX unset, AdMob stands out
    // over ADX's -1, so the result is AdMob, maio, nend; four equal weights are shuffled instead.
    // The minimum is taken before the negative weights are erased.
    const bool standsOut = weight(top) > 0 && weight(top) > weight(std::ranges::min(others, {}, weight));

    std::erase_if(others, [&](Network network) { return weight(network) < 0; });
    if (standsOut) {
        std::erase(others, top);
        others.insert(others.begin(), top);
    } else {
        shuffle(others);
    }
    return others;
}

void NetworkOrder::shuffle(Networks& networks) {
    const int last = static_cast<int>(networks.size()) - 1;
    for (Network& network : networks) {
        std::swap(network, networks[MyUtil::xGetRandom(random_, 0, last)]);
    }
}

int NetworkOrder::weightOf(Network network) const {
    const auto found = weights_.find(network);
    return found == weights_.end() ? UNSET_WEIGHT : found->second;
}

} // namespace tobuna
