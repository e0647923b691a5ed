/*
 * Drives the page scroller with a virtual clock and no scene, and checks where drags and arrow
 * wipes leave the pages. The fixture stands in for the menu: a turn signal changes `page`, and a
 * recentre copies it to `builtPage`, so the two differ while a turn is on its way. At rest they
 * agree and the offset is 0.
 */
#include "menu/PageScroller.h"

#include "support/VirtualClock.h"

#include <gmock/gmock.h>

#include <random>

namespace tobuna::test {
namespace {

class Scrolling : public testing::Test {
protected:
    void frame() {
        constexpr Millis FRAME_TIME = 42;
        clock.advance(FRAME_TIME);
        scroller.touchCtrl();
        scroller.startWipe();
        scroller.changePage();
        scroller.plusScrollCtrl();
    }

    /// Presses, outwaits the delay, and moves by each step in a frame of its own.
    void drag(const std::vector<double>& steps) {
        double x = 0;
        scroller.onDownField(x);
        frame();
        for (const double step : steps) {
            scroller.onMoveField(x += step);
            frame();
        }
    }

    // Runs at least one frame, so 1 means that the pages were at rest by the first.
    int framesToRest() {
        int count = 0;
        do {
            frame();
            ++count;
        } while (scroller.isSnapping() || scroller.isWiping());
        return count;
    }

    VirtualClock clock;
    PageScroller scroller{clock};
    int page = 0;
    int builtPage = 0;
    Subscription turned = scroller.onTurn.connect([this](PageTurn turn) { page = pageBeside(page, turn); });
    Subscription recentred = scroller.onRecentre.connect([this] { builtPage = page; });
};

TEST_F(Scrolling, OnlyTheLastThreeStepsDecideWhereThePagesGo) {
    // A sum of 10 over the last three steps is not enough to turn, 11 is: -4, -3, -3 stay, and -4,
    // -4, -3 go on. A drag of 400 has already switched the page under the finger, so the same -11
    // then ends on page 2. Backwards from page 0 is page 12.
    const struct {
        std::vector<double> steps;
        int page;
        int frames;
    } cases[] = {
        {{0, 0}, 0, 1},
        {{-9}, 0, 1},
        {{-340, -4, -3, -3}, 0, 12},
        {{-4, -4, -3}, 1, 12},
        {{4, 4, 3}, 12, 12},
        {{-300, 0, 0, 11}, 12, 12},
        {{-400, 0, 0, 0}, 1, 12},
        {{-400, -4, -4, -3}, 2, 12},
        {{399, 0, 0, 0}, 0, 12},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::PrintToString(expected.steps));
        page = builtPage = 0;
        drag(expected.steps);
        scroller.onUpField();
        EXPECT_EQ(framesToRest(), expected.frames);
        EXPECT_EQ(builtPage, expected.page);
        EXPECT_EQ(scroller.offset(), 0);
    }
}

TEST_F(Scrolling, ThePageSwitchesUnderTheFingerWithoutAJump) {
    drag({-399});
    EXPECT_EQ(builtPage, 0);
    scroller.onMoveField(-410);
    frame();
    EXPECT_EQ(builtPage, 1);
    // The new page lies one page width further along, so -410 has to read as PAGE_WIDTH - 410 for
    // the picture to stay put.
    EXPECT_EQ(scroller.offset(), PAGE_WIDTH - 410);
}

TEST_F(Scrolling, AWipeTurnsAtOnceMovesForTwentyFramesAndRebuildsInTheNext) {
    ASSERT_TRUE(scroller.requestWipe(PageTurn::Previous));
    std::vector<double> offsets;
    for (int count = 0; count < 20; ++count) {
        frame();
        offsets.push_back(scroller.offset());
        EXPECT_FALSE(scroller.requestWipe(PageTurn::Next));
    }
    // The two ends mirror each other: 32 in the first four frames, and 640 - 608 = 32 in the last
    // four.
    EXPECT_NEAR(offsets[3], 32, 1e-9);
    EXPECT_NEAR(offsets[15], 608, 1e-9);
    EXPECT_NEAR(offsets[19], 640, 1e-9);
    // The page has turned, while the old one is still the one built.
    EXPECT_EQ(std::pair(page, builtPage), std::pair(12, 0));
    EXPECT_EQ(framesToRest(), 1);
    EXPECT_EQ(builtPage, 12);
}

TEST_F(Scrolling, ArrowsAreRefusedFromThePressToTheEndOfTheSnap) {
    drag({-50});
    EXPECT_FALSE(scroller.requestWipe(PageTurn::Next));
    scroller.onUpField();
    // Asked before each frame of the snap; the request after the last frame is the first to be
    // taken.
    for (int count = 0; count < PageScroller::PLUS_SC_CNT_MAX; ++count) {
        EXPECT_FALSE(scroller.requestWipe(PageTurn::Next)) << count;
        frame();
    }
    EXPECT_TRUE(scroller.requestWipe(PageTurn::Next));
}

TEST_F(Scrolling, WhateverTheInputThePagesComeToRestInPlace) {
    // The seed is fixed, so that a failing round can be repeated.
    std::mt19937 dice(1);
    std::uniform_real_distribution<double> anywhere(0, PAGE_WIDTH);
    // An input listed twice or three times comes up that much more often.
    const std::vector<std::function<void()>> inputs{
        [&] { scroller.onDownField(anywhere(dice)); },
        [&] { scroller.onMoveField(anywhere(dice)); },
        [&] { scroller.onMoveField(anywhere(dice)); },
        [&] { scroller.onUpField(); },
        [&] { frame(); },
        [&] { frame(); },
        [&] { frame(); },
    };
    for (int round = 0; round < 2000; ++round) {
        for (int count = 0; count < 30; ++count) {
            inputs[dice() % inputs.size()]();
            if (dice() % 30 == 0) {
                scroller.requestWipe(PageTurn::Next);
            }
        }
        // Without a release the finger could still be holding the pages off their place.
        scroller.onUpField();
        framesToRest();
        ASSERT_EQ(scroller.offset(), 0) << round;
        ASSERT_EQ(builtPage, page) << round;
    }
}

} // namespace
} // namespace tobuna::test
