/*
 * Checks where enterTopTen() places a score and that it reports whether the list changed.
 */
#include "challenge/rules/TopTen.h"

#include <gtest/gtest.h>

namespace tobuna {
namespace {

TEST(TopTen, AScoreGoesBehindItsEqualsAndTheLastDropsOut) {
    const std::vector<int> before{12, 9, 9, 5, 3};
    // The length stays at five: 9 goes behind both 9s and pushes out the 3, while another 3
    // changes nothing.
    const std::pair<int, std::vector<int>> cases[] = {
        {15, {15, 12, 9, 9, 5}}, {9, {12, 9, 9, 9, 5}}, {4, {12, 9, 9, 5, 4}}, {3, before}, {0, before},
    };
    for (const auto& [score, after] : cases) {
        std::vector<int> scores = before;
        EXPECT_EQ(enterTopTen(scores, score), after != before) << score;
        EXPECT_EQ(scores, after) << score;
    }
}

} // namespace
} // namespace tobuna
