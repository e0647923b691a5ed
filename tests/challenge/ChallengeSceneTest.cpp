/*
 * Plays the challenge scene from entry to result through the harness and reads the outcome mostly
 * from what is on display: digits, pop-ups, button labels. Each test goes through the fixture's
 * enter(), or enterAndBegin() when the countdown itself is of no interest, and then lets the
 * player catch names or time pass. The same game object serves for restarts and scene changes
 * within a test, so the saved data can be checked across them.
 */
#include "harness/ChallengePlayer.h"
#include "runtime/display/TextField.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <ranges>

namespace tobuna::test {
namespace {

using enum ChallengeScene::State;

constexpr int STAGES_THAT_OPEN_THE_CHALLENGE = 12;

class ChallengeSceneTest : public testing::Test {
protected:
    // The progress is saved before start(), so the game begins with it in place. Stops before play
    // begins, for tests that look at the explanation or the countdown.
    void enter() {
        game.saveProgress(STAGES_THAT_OPEN_THE_CHALLENGE);
        game.start();
        game.goTo(SceneId::ChallengeScene);
    }

    void enterAndBegin() {
        enter();
        player.begin();
    }

    ChallengeScene::State state() const { return player.scene().gameState(); }
    QString text(const QString& path) const { return player.scene().child<TextField>(path).text(); }
    QString digits(const QString& fields) const { return text(fields + "_10") + text(fields + "_1"); }

    // The last digit of each clip's frame number is the digit shown, so frame 10 stands for 0. A
    // hidden tens clip counts as no tens: tens on frame 3 and ones on frame 10 give 30.
    int shownSeconds() const {
        const MovieClip& tens = player.scene().clip("timeCnt.count_10");
        const MovieClip& ones = player.scene().clip("timeCnt.count_1");
        return (tens.visible ? tens.currentFrame() % 10 * 10 : 0) + ones.currentFrame() % 10;
    }

    // The player is built from the game, so the game has to be declared first; members are
    // constructed in this order and destroyed in reverse.
    Harness game;
    ChallengePlayer player{game};
};

TEST_F(ChallengeSceneTest, TheFirstVisitExplainsAndOnlyThenCountsDown) {
    enter();
    game.wait(10'000);
    EXPECT_FALSE(game.audio().started.contains("E3Sound"));
    game.tap("volumeSelectButton");
    EXPECT_TRUE(game.shown("volumeSelectButton").isOnLabel("OFF"));
    game.tap("volumeSelectButton");

    // Emptied here so that the exact list below holds nothing but the sounds of the countdown.
    game.audio().started.clear();
    player.begin();
    EXPECT_EQ(game.audio().started, (QStringList{"E3Sound", "E3Sound", "E3Sound", "E9Sound"}));
    EXPECT_EQ(state(), STATE_PLAYING);
    EXPECT_EQ(shownSeconds(), 30);
    EXPECT_EQ(game.stage().frameRate(), 32);

    // Having seen the explanation must outlive the running game, so the second visit comes after a
    // restart.
    game.restart();
    game.goTo(SceneId::ChallengeScene);
    EXPECT_FALSE(game.isShown("ChallengeExpPop"));
}

TEST_F(ChallengeSceneTest, TheBoardTakesSwipesOnlyDuringPlay) {
    // Looks for the first block with room below it, swipes it down by one block and tells whether
    // the letters changed. `before` is a copy, so the comparison is with the grid as it stood
    // ahead of the swipe.
    const auto swipesMoveABlock = [this] {
        const BlockBoard& board = player.scene().board().blockBoard();
        const LetterGrid before = board.blocks().letters();
        const auto cells = std::views::iota(0, before.cellCount());
        const auto movable = std::ranges::find_if(cells, [&](int number) {
            return before.canSlide(before.cellAt(number), MoveDir::MOVE_DIR_DOWN);
        });
        EXPECT_TRUE(movable != cells.end());
        const QPointF from = board.origin() + centerOf(before.cellAt(*movable));
        game.swipe(from, from + QPointF(0, BLOCK_SIZE));
        // A block's move takes this many frames; the grid is compared after them.
        game.frames(BlockBoard::BLOCK_MOVE_MOTION_CNT);
        return board.blocks().letters() != before;
    };
    game.editSave([](SavedData& data) { data.set(keys::isChallengeExp, true); });
    enter();
    EXPECT_FALSE(swipesMoveABlock());
    player.begin();
    EXPECT_TRUE(swipesMoveABlock());
    // The limit leaves ten seconds to spare beyond the 30 of play.
    game.waitUntil(
        "time up", [this] { return state() == STATE_CLEAR; }, 40'000);
    EXPECT_FALSE(swipesMoveABlock());
}

TEST_F(ChallengeSceneTest, ACatchScoresAndEarnsTime) {
    enterAndBegin();
    // Taken before the catch, because catching uses up playing time too. With a bonus of 2 and
    // 4300 ms gone, the display must read 30 + 2 - 4 = 28.
    const Millis start = game.stage().clock().millis();
    player.catchUpTo(1);
    const int bonus = ChallengeClock::bonusFor(player.scene().getNameList().front());
    EXPECT_EQ(digits("scoreText"), "1");
    EXPECT_EQ(text("TimeAddAnime.animeObj.timeText"), QString::number(bonus));
    EXPECT_EQ(shownSeconds(), 30 + bonus - (game.stage().clock().millis() - start) / 1000);

    // The running score stops at 99 while the count behind it goes on to 103. The best score is
    // not capped: its two fields joined still give all three digits.
    player.catchUpTo(103);
    EXPECT_EQ(digits("scoreText"), "99");
    player.waitForResult();
    EXPECT_EQ(text("finishPop.scoreDisplay.scoreText"), "103");
    game.goTo(SceneId::ChallengeScene);
    EXPECT_EQ(digits("maxScoreText"), "103");
}

TEST_F(ChallengeSceneTest, AStalledFrameEndsTheGameAtZero) {
    enterAndBegin();
    // No frame comes while the clock runs 17 seconds past the end. The first frame afterwards must
    // show 0, not a negative rest, and end the game at once.
    game.stage().setFrameRate(0);
    game.wait(47'000);
    game.stage().setFrameRate(BaseScene::PLAY_FRAME_RATE);
    game.frames();
    EXPECT_EQ(shownSeconds(), 0);
    EXPECT_EQ(state(), STATE_CLEAR);
    player.waitForResult();
    EXPECT_EQ(game.stage().frameRate(), 24);
    EXPECT_TRUE(game.audio().started.contains("E8Sound"));
}

TEST_F(ChallengeSceneTest, BackDuringTheCountdownAsksAfterItWithTheFullTimeLeft) {
    enter();
    game.tap("backTitleButton");
    EXPECT_FALSE(game.isShown("ToTitlePop"));
    player.begin();
    // Twice the playing time passes with the question open, so the game would be over if the clock
    // ran behind it.
    game.wait(60'000);
    game.tap("ToTitlePop.uiObj.cancelButton");
    // 29,500 ms hold 29 whole seconds, which leaves 30 - 29 = 1 on display.
    game.wait(29'500);
    EXPECT_EQ(shownSeconds(), 1);
    EXPECT_EQ(state(), STATE_PLAYING);
}

TEST_F(ChallengeSceneTest, SuspensionPausesAndASecondQuestionLosesNoTime) {
    enterAndBegin();
    // Five whole seconds are used up here. The 140 seconds of suspension and open questions that
    // follow must not change the 25 that remain.
    game.wait(5200);
    game.suspend();
    game.wait(100'000);
    game.resume();
    game.wait(20'000);
    // A press that was already on the button when the question came.
    game.shown("backTitleButton").onPress.notify({});
    game.shown("backTitleButton").onRelease.notify({});
    game.frames(2);
    ASSERT_LT(game.shown("ToTitlePop").currentFrame(), 4) << "the question opens again";
    game.wait(20'000);
    game.tap("ToTitlePop.uiObj.cancelButton");
    EXPECT_EQ(shownSeconds(), 25);
}

TEST_F(ChallengeSceneTest, TheResultClosesAQuestionAskedDuringTimeUp) {
    enterAndBegin();
    // The question is asked between the end of play and the result, while the back button still
    // answers.
    game.waitUntil(
        "time up", [this] { return game.isShown("TimeUpAnime"); }, 40'000);
    game.tap("backTitleButton");
    ASSERT_TRUE(game.isShown("ToTitlePop"));
    player.waitForResult();
    EXPECT_FALSE(game.isShown("ToTitlePop"));
}

TEST_F(ChallengeSceneTest, AGameThatIsLeftSavesNothing) {
    enterAndBegin();
    player.catchUpTo(2);
    game.tap("backTitleButton");
    game.tap("ToTitlePop.uiObj.toTitleButton");
    game.frames();
    game.waitForScene();
    EXPECT_FALSE(game.isIn<ChallengeScene>());
    // Two names were caught, so a saved game would have left a 2 here.
    EXPECT_EQ(game.saved().get(keys::challengeScores, 0), 0);
}

TEST_F(ChallengeSceneTest, TheTopTenIsSavedAtTimeUpAndSurvivesARestart) {
    game.editSave([](SavedData& data) { data.set(keys::challengeScores, {4, 3, 3, 2, 2, 2, 2, 1, 1, 1}); });
    enterAndBegin();
    EXPECT_EQ(digits("maxScoreText"), "4");
    player.catchUpTo(11);
    player.waitForResult();
    // The best score shown with the result is the one from before this game, although 11 has just
    // beaten it.
    EXPECT_EQ(text("finishPop.scoreDisplay.bestScoreText"), "4");

    game.tap("finishPop.uiset.retryButton");
    game.waitForScene();
    player.begin();
    player.catchUpTo(3);
    // The restart comes as soon as time is up, before any result appears, so the score must be
    // saved by then. 11 goes to the top and 3 behind the two 3s, which pushes two of the 1s out.
    game.waitUntil(
        "time up", [this] { return game.isShown("TimeUpAnime"); }, 60'000);
    game.restart();
    EXPECT_EQ(game.saved().get(keys::challengeScores), (std::vector{11, 4, 3, 3, 3, 2, 2, 2, 2, 1}));
}

} // namespace
} // namespace tobuna::test
