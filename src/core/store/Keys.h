#pragma once

#include "data_type/Pro.h"

#include <cstdint>
#include <limits>

namespace tobuna {

/// A saved whole number, with the range that it is held to.
template <typename Integer>
struct NumberKey {
    const char* name;
    Integer firstRun = 0;
    Integer min = 0;
    Integer max = std::numeric_limits<Integer>::max();
    /// What is read while there is no usable value.
    Integer absent = firstRun;
    /// Whether a value out of range is read as the nearest one in range, or else as `absent`.
    bool clamps = true;
};

using IntKey = NumberKey<int>;

/// A saved Boolean that is absent, and reads as false, until its event has happened.
struct BoolKey {
    const char* name;
};

/// A saved list of a fixed number of integers, none of which ever falls below its first-run value.
struct ListKey {
    const char* name;
    int length;
    int max;
    /// How many of the first elements start as 1; the others start as 0.
    int openAtFirst = 0;

    constexpr int firstRun(int index) const { return index >= 0 && index < openAtFirst ? 1 : 0; }
};

/// Everything that the game saves. Each key is one row of the table, under exactly this name.
namespace keys {

/// A number that is 1 for yes; every other value is read as 0.
constexpr IntKey switchKey(const char* name) {
    return {.name = name, .max = 1, .clamps = false};
}

/// Reads as 0 until the first run has created it.
inline constexpr IntKey ini{.name = "ini", .firstRun = 1, .max = 1, .absent = 0};
/// These three are in every saved game, and nothing reads them.
inline constexpr IntKey op{"op"};
inline constexpr IntKey ed{"ed"};
inline constexpr IntKey clearStageNum{"clearStageNum"};

/// The review prompt is done with.
inline constexpr IntKey review = switchKey("review");
/// The sound is muted.
inline constexpr IntKey soundNg = switchKey("soundNg");
/// The install ping has been answered.
inline constexpr IntKey install{.name = "install", .max = 1};
/// The push registration has been made.
inline constexpr IntKey pushFlg{.name = "pushFlg", .max = 1};
/// When the app was last suspended, in seconds since 1970.
inline constexpr NumberKey<std::int64_t> lastAppData{"lastAppData"};

/// Per stage: 0 locked, 1 released, 2 played, 3 to 5 cleared with one to three stars.
inline constexpr ListKey stageStatuses{.name = "stageStatuses",
                                       .length = Pro::STAGE_DATA_NUM,
                                       .max = Pro::STAGE_STATUS_CLEARED_3,
                                       .openAtFirst = 4};
/// Per stage: 1 once its secret word has been found.
inline constexpr ListKey stageStatusesSec{"stageStatusesSec", stageStatuses.length, Pro::SECRET_STATUS_FOUND};
/// Per stage: 1 once its first hint has been taken.
inline constexpr ListKey stageStatusesHint{"stageStatusesHint", stageStatuses.length, 1};
/// Per page of the stage select: 0 locked, 1 released.
inline constexpr ListKey stPageStats{.name = "stPageStats", .length = 13, .max = 1, .openAtFirst = 1};

/// The stage chosen last.
inline constexpr IntKey curStageNo{
    .name = "curStageNo", .firstRun = 1, .min = 1, .max = stageStatuses.length};
/// The page of the stage select shown last, from 0.
inline constexpr IntKey curSelectPage{.name = "curSelectPage", .max = stPageStats.length - 1};
/// How many names there are to collect, and how many have been.
inline constexpr IntKey maxColNum{.name = "maxColNum", .firstRun = 112, .min = 112, .max = 112};
inline constexpr IntKey curColNum{.name = "curColNum", .max = maxColNum.max};
/// The stars earned on all stages together.
inline constexpr IntKey starNum{.name = "starNum", .max = 3 * stageStatuses.length};

/// The pop-up for clearing every stage has been shown.
inline constexpr BoolKey compFlg1{"compFlg1"};
/// The pop-up for every star and every secret has been shown.
inline constexpr BoolKey compFlg2{"compFlg2"};

inline constexpr BoolKey challengeReleased{"challengeReleased"};
/// The challenge's explanation has been seen.
inline constexpr BoolKey isChallengeExp{"isChallengeExp"};
/// The challenge's top ten, the best first.
inline constexpr ListKey challengeScores{.name = "challengeScores", .length = 10, .max = 999};

} // namespace keys

} // namespace tobuna
