/*
 * Draws many orders from NetworkOrder and checks which network leads and how the others follow.
 * countOrders() writes each order as digits and counts it, so both exact shares and the set of
 * possible orders can be compared.
 */
#include "ads/video/NetworkOrder.h"

#include <set>

namespace tobuna::test {
namespace {

using Weights = std::array<int, VIDEO_LENGTH>;

/// How often each order comes in so many plays. An order is written as its network numbers, as in "312".
std::map<QString, int> countOrders(const Weights& weights, int plays) {
    // A fixed seed repeats the same draws in each run of the test.
    Random random(7);
    NetworkOrder order(random);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        order.setWeight(ALL_NETWORKS[i], weights[i]);
    }
    std::map<QString, int> counts;
    for (int play = 0; play < plays; ++play) {
        QString written;
        for (const Network network : order.randGet()) {
            written += QString::number(static_cast<int>(network));
        }
        ++counts[written];
    }
    return counts;
}

TEST(NetworkOrder, EveryBagLetsEachNetworkLeadExactlyAsOftenAsItsWeightSays) {
    using Counts = std::map<QString, int>;
    EXPECT_EQ(countOrders({50, 30, 20, -1, -1}, 20), (Counts{{"123", 10}, {"213", 6}, {"312", 4}}));
    EXPECT_EQ(countOrders({50, 30, 20, -1, -1}, 60), (Counts{{"123", 30}, {"213", 18}, {"312", 12}}));
    // Each full 5 points of weight give one lead in a bag: 7, 150 and 4 give 1, 30 and 0, which
    // makes 31 plays. Network 3 never leads but still follows.
    EXPECT_EQ(countOrders({7, 150, 4, -1, -1}, 31), (Counts{{"123", 1}, {"213", 30}}));
}

TEST(NetworkOrder, TheHeaviestSubstituteComesSecondAndWithoutOneTheyAreShuffled) {
    // With weights 5, 0, 10, 40, 40 and network 1 leading, 4 comes second as the first of the two
    // heaviest, and 2, 3 and 5 follow by number. A weight of -1 leaves a network out. Where no
    // weight reaches 5 there is no leader, and just the networks at 0 are played, in random order.
    const struct {
        Weights weights;
        QString leader;
        std::set<QString> orders;
    } cases[] = {
        {{40, 40, 10, -1, 5}, "5", {"5123"}},
        {{5, 0, 10, 40, 40}, "1", {"14235"}},
        {{5, 0, 0, 0, -1}, "1", {"1234", "1243", "1324", "1342", "1423", "1432"}},
        {{0, 3, 0, -1, 4}, "", {"13", "31"}},
        {{-1, -1, -1, -1, -1}, "", {""}},
        {{4, -20, 1, -1, -1}, "", {""}},
    };
    for (const auto& [weights, leader, expected] : cases) {
        std::set<QString> orders;
        for (const auto& [order, count] : countOrders(weights, 400)) {
            if (order.left(leader.size()) == leader) {
                orders.insert(order);
            }
        }
        EXPECT_EQ(orders, expected) << testing::PrintToString(weights);
    }
    // Five level networks have 5! = 120 orders, each due about 42 times in 5000 plays.
    EXPECT_EQ(countOrders({20, 20, 20, 20, 20}, 5000).size(), 120U) << "equal weights allow every order";
}

} // namespace
} // namespace tobuna::test
