/*
 * Plays the monkey once for each seed from 0 to 11 and demands that every game reaches a stage or
 * a challenge, then plays one seed twice and compares the traces.
 */
#include "harness/monkey/Monkey.h"

#include <sstream>

namespace tobuna::test {
namespace {

/// Each of the three devices with each of the four kinds of save.
constexpr std::uint32_t MONKEY_TEST_SEEDS = 12;
constexpr int SHORT_STRETCH = 1000;

class MonkeyPlay : public testing::TestWithParam<std::uint32_t> {};

TEST_P(MonkeyPlay, LosesNothingAndNeverGetsStuck) {
    Tally tally;
    Monkey(GetParam(), tally).play(SHORT_STRETCH);
    EXPECT_GT(tally["reached: stage"] + tally["reached: challenge"], 0);
}

INSTANTIATE_TEST_SUITE_P(Seed, MonkeyPlay, testing::Range<std::uint32_t>(0, MONKEY_TEST_SEEDS));

TEST(MonkeyReplay, TheSameSeedPlaysTheSameGame) {
    const auto traceOfGame = [] {
        Tally tally;
        std::ostringstream trace;
        // Each call has its own tally and trace, so the two games share only the seed, 6, and the
        // length, 500.
        Monkey(MONKEY_TEST_SEEDS / 2, tally, &trace).play(SHORT_STRETCH / 2);
        return trace.str();
    };
    EXPECT_EQ(traceOfGame(), traceOfGame());
}

} // namespace
} // namespace tobuna::test
