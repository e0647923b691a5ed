/*
 * Checks the board side, the cap on moves and the star levels that StageRules derives from a
 * stage's type and number.
 */
#include "play/board/StageRules.h"

#include "data_type/StageItemData.h"

namespace tobuna::test {
namespace {

TEST(StageRules, BothThresholdsCountAsInsideTheirBand) {
    const struct {
        // Stages 48 and 49 share a type but not their limits, so the number matters too.
        int type, stageNo, side, cap, threeStars, twoStars;
    } cases[] = {
        {StageItemData::TEST_PAT_3X3, 31, 3, 50, 30, 40},
        {StageItemData::TEST_PAT_4X4, 48, 4, 99, 50, 80},
        {StageItemData::TEST_PAT_4X4, 49, 4, 120, 80, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stageNo);
        const StageRules rules = StageRules::of(c.type, c.stageNo);
        EXPECT_EQ(rules.side, c.side);
        EXPECT_EQ(rules.movesMax, c.cap);
        // For stage 31, 30 moves give three stars, 31 to 40 give two, and 41 or more give one,
        // even past the cap of 50.
        EXPECT_EQ(rules.clearLevel(c.threeStars), 3);
        EXPECT_EQ(rules.clearLevel(c.threeStars + 1), 2);
        EXPECT_EQ(rules.clearLevel(c.twoStars), 2);
        EXPECT_EQ(rules.clearLevel(c.twoStars + 1), 1);
        EXPECT_EQ(rules.clearLevel(c.cap + 1), 1);
    }
}

} // namespace
} // namespace tobuna::test
