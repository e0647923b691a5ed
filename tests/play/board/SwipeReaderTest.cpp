/*
 * Feeds presses, moves and releases to a SwipeReader and looks at the swipe that step returns. The
 * reader gets the time from step alone, so each test sets the clock through its arguments.
 */
#include "play/board/SwipeReader.h"

#include "play/board/Cells.h"
#include "support/Printers.h"

namespace tobuna {
namespace {

std::optional<Swipe> flick(QPointF from, QPointF travel) {
    SwipeReader reader;
    reader.press(from);
    // This step lets the reader see the press before the finger moves; the release is then judged
    // by the next step.
    EXPECT_FALSE(reader.step(1000, true));
    reader.move(from + travel);
    reader.release();
    return reader.step(1031, true);
}

TEST(SwipeReader, TheLongerAxisDecidesBeyondFivePixelsAndATieIsVertical) {
    using enum MoveDir;
    // One axis has to exceed five pixels: 5.5 is a swipe, 5 is not, and (4, -5) fails on both. At
    // (-21, 20) the horizontal part is longer by one pixel and wins.
    const std::pair<QPointF, std::optional<MoveDir>> cases[] = {
        {{20, 20}, MOVE_DIR_DOWN},  {{-20, -20}, MOVE_DIR_UP}, {{5.5, 0}, MOVE_DIR_RIGHT},
        {{-21, 20}, MOVE_DIR_LEFT}, {{5, 0}, std::nullopt},    {{4, -5}, std::nullopt}};
    for (const auto& [travel, dir] : cases) {
        const auto swipe = flick({200, 200}, travel);
        EXPECT_EQ(swipe ? std::optional(swipe->dir) : std::nullopt, dir) << travel.x() << ", " << travel.y();
    }
}

TEST(SwipeReader, TheCandidatesLieTowardsThePressedQuarter) {
    using Cells = std::array<PositionIndex, 4>;
    // The pressed cell comes first and the diagonal one last. In the upper half the cell above
    // precedes the one beside; in the lower half the one beside precedes the one below. The exact
    // centre counts as lower right.
    const std::pair<QPointF, Cells> cases[] = {{{-1, -1}, {{{1, 1}, {1, 0}, {0, 1}, {0, 0}}}},
                                               {{0, -1}, {{{1, 1}, {1, 0}, {2, 1}, {2, 0}}}},
                                               {{-1, 0}, {{{1, 1}, {0, 1}, {1, 2}, {0, 2}}}},
                                               {{0, 0}, {{{1, 1}, {2, 1}, {1, 2}, {2, 2}}}}};
    for (const auto& [fromCenter, cells] : cases) {
        EXPECT_EQ(flick(centerOf({1, 1}) + fromCenter, {30, 0}).value().candidates, cells);
    }
}

TEST(SwipeReader, AHeldPressIsJudgedOnceAndAPressRightAfterALandingIsLost) {
    SwipeReader reader;
    reader.press({50, 50});
    reader.step(1000, true);
    reader.move({90, 50});
    // A finger still down is judged once more than 100 ms have passed since the step that saw it.
    EXPECT_FALSE(reader.step(1100, true));
    EXPECT_TRUE(reader.step(1101, true));
    reader.move({50, 120});
    EXPECT_FALSE(reader.step(1300, true));
    reader.release();
    EXPECT_FALSE(reader.step(1400, true));

    // Both presses are seen 20 ms after the landing, so the time of judgement decides: at 50 ms
    // the swipe is dropped, at 51 it counts.
    for (const Millis sinceLanding : {50, 51}) {
        reader.noteLanding(2000);
        reader.press({50, 50});
        reader.step(2020, true);
        reader.move({90, 50});
        reader.release();
        EXPECT_EQ(reader.step(2000 + sinceLanding, true).has_value(), sinceLanding > 50);
        // A dropped swipe is not kept for later, and a delivered one is not repeated.
        EXPECT_FALSE(reader.step(2200, true));
    }
}

} // namespace
} // namespace tobuna
