/*
 * Tests how typed keys read and change saved values in memory, with no database involved. Raw
 * values enter through the constructor, get turns them into valid ones on the way out, and set and
 * create modify the record. changes() tells what has been modified, so it has to stay empty after
 * mere reading or a rejected write.
 */
#include "core/store/SavedData.h"

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

using ::testing::ElementsAre;

SavedData recordWith(const char* name, SavedValue value) {
    return SavedData({{name, std::move(value)}});
}

// Numbers outside the range go to its nearer end and fractions are cut: for starNum 1e300 reads as
// 156, for curStageNo 0 reads as 1 and 7.9 as 7. Text that is no number gives the default, and so
// does 2 for soundNg, which is not pulled down to 1.
TEST(SavedData, ANumberIsReadAsItsNearestValidValueOrItsDefault) {
    const struct {
        IntKey key;
        const char* stored;
        int read;
    } cases[] = {
        {keys::curSelectPage, "12", 12}, {keys::curSelectPage, "13", 12}, {keys::curSelectPage, "-1", 0},
        {keys::curStageNo, "0", 1},      {keys::curStageNo, "7.9", 7},    {keys::curStageNo, "ねこ", 1},
        {keys::starNum, "1e300", 156},   {keys::starNum, "-inf", 0},      {keys::starNum, "nan", 0},
        {keys::soundNg, "1", 1},         {keys::soundNg, "2", 0},         {keys::ini, "x", 0},
    };
    for (const auto& [key, stored, read] : cases) {
        const SavedData data = recordWith(key.name, Scalar(QString(stored)));
        EXPECT_EQ(data.get(key), read) << key.name << " = " << stored;
        EXPECT_TRUE(data.changes().empty());
    }
}

TEST(SavedData, AListOfTheWrongLengthKeepsItsSoundElements) {
    // 5 is kept, 99 reads as 5 and -3 as 1. The missing fourth element takes its created value 1,
    // and the other 48 are 0.
    SavedData data = recordWith("stageStatuses", std::vector{5, 99, -3});
    std::vector<int> expected{5, 5, 1, 1};
    expected.resize(52);
    EXPECT_EQ(data.get(keys::stageStatuses), expected);

    // Setting one element stores the whole repaired list of 52, not the three elements it was
    // loaded with.
    data.set(keys::stageStatuses, 51, 4);
    expected[51] = 4;
    EXPECT_TRUE(data.value("stageStatuses") == SavedValue(expected));

    EXPECT_EQ(recordWith("challengeScores", std::vector(30, 8)).get(keys::challengeScores),
              std::vector(10, 8));
}

TEST(SavedData, AnIndexOutsideTheListReadsZeroAndWritesNothing) {
    SavedData data;
    // stPageStats has 13 elements, so 13 is the first index past its end.
    for (const int index : {-1, 13}) {
        data.set(keys::stPageStats, index, 1);
        EXPECT_EQ(data.get(keys::stPageStats, index), 0);
    }
    EXPECT_TRUE(data.changes().empty());
}

TEST(SavedData, AValueOfTheWrongKindCountsAsAbsent) {
    const SavedData data({{"maxColNum", std::vector{3}},
                          {"stPageStats", Scalar(true)},
                          {"compFlg1", EncodedValue{"X", "true"}}});
    EXPECT_THAT(
        (std::vector{data.has(keys::maxColNum), data.has(keys::stPageStats), data.has(keys::compFlg1)}),
        ElementsAre(false, false, false));
    // The mismatched values are passed over and the defaults show through.
    EXPECT_EQ(data.get(keys::maxColNum), 112);
    EXPECT_EQ(data.get(keys::stPageStats, 0), 1);
    EXPECT_FALSE(data.get(keys::compFlg1));
}

TEST(SavedData, CreatingAGroupLeavesItsSurvivorsAlone) {
    const std::vector<int> pages(13, 1);
    // Both values differ from what create would give them, so an overwrite would show.
    SavedData data({{"stPageStats", pages}, {"starNum", Scalar(QString("150"))}});

    EXPECT_TRUE(data.create(keys::stPageStats, keys::curColNum, keys::maxColNum, keys::starNum));
    EXPECT_TRUE(data.has(keys::curColNum) && data.has(keys::maxColNum));
    EXPECT_EQ(data.get(keys::stPageStats), pages);
    EXPECT_EQ(data.get(keys::starNum), 150);
    // create reports whether it added anything. The first call filled the two missing keys, so
    // this one has nothing to do.
    EXPECT_FALSE(data.create(keys::stPageStats, keys::curColNum, keys::maxColNum, keys::starNum));
}

} // namespace
} // namespace tobuna::test
