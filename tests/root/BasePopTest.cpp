/*
 * Drives a BasePop through its opening and closing clips and records which of them end.
 * startShowPop and startClosePop begin a clip, play_loop has to run after each frame, and the
 * finish methods are called when the clip stops.
 */
#include "root/BasePop.h"

#include "harness/Harness.h"

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes the end of each animation. Its art opens over frames 2 to 5 and closes over frames 6 to 9.
class NotingPop final : public BasePop {
public:
    NotingPop() : BasePop("StageSelectPop") {}

    void finishShowPop() override {
        // The base method runs first, so the note is made after the pop-up has reached its final
        // state.
        BasePop::finishShowPop();
        ends.emplace_back("shown");
    }

    void finishClosePop() override {
        BasePop::finishClosePop();
        ends.emplace_back("closed");
    }

    std::vector<std::string> ends;
};

struct PopBase : testing::Test {
    Harness game;
    NotingPop* pop = nullptr;

    void SetUp() override {
        game.start();
        // The scene owns the pop-up; this pointer is valid as long as the scene is.
        pop = game.scene().emplaceChild<NotingPop>().get();
        // Nothing else in the test calls play_loop, and without it no end would be noticed.
        game.afterFrame = [this] { pop->play_loop(); };
    }
};

TEST_F(PopBase, EachAnimationEndsOnceWhenItsClipStops) {
    // The clip plays to its end, but without startShowPop that end is not reported.
    pop->gotoAndPlay("showPop");
    game.frames(10);
    EXPECT_FALSE(pop->visible);
    EXPECT_THAT(pop->ends, IsEmpty()) << "nobody has opened it";

    pop->startShowPop();
    game.frames(2);
    EXPECT_TRUE(pop->visible);
    EXPECT_THAT(pop->ends, IsEmpty());
    game.frames(10);
    EXPECT_THAT(pop->ends, ElementsAre("shown"));

    pop->startClosePop();
    game.frames(2);
    EXPECT_TRUE(pop->visible);
    game.frames(10);
    EXPECT_FALSE(pop->visible);
    EXPECT_THAT(pop->ends, ElementsAre("shown", "closed"));
}

TEST_F(PopBase, ClosingCutsTheOpeningShortAndItOpensAgain) {
    pop->startShowPop();
    game.frames();
    pop->startClosePop();
    game.frames(10);
    // The opening that was cut short after one frame never reports its end.
    EXPECT_THAT(pop->ends, ElementsAre("closed"));

    pop->startShowPop();
    game.frames(10);
    EXPECT_TRUE(pop->visible);
    EXPECT_THAT(pop->ends, ElementsAre("closed", "shown"));
}

} // namespace
} // namespace tobuna::test
