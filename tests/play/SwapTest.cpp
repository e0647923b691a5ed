/*
 * Plays the block exchange that the video for hint 2 earns. Two frames mark the blocks, a drag
 * moves a frame to another block, and kakuteiButton carries out the swap. The tests follow the
 * frames' cells, the board's rows and the saved status.
 */
#include "play/StageGame.h"

namespace tobuna::test {
namespace {

struct SwapGame : StageGame {
    explicit SwapGame(const StageText& text) : StageGame(text) {
        watchForHint(2);
        wait(MILLIS_PER_SECOND);
    }

    PositionIndex cellOf(const QString& frame) {
        const QPointF place = shown<Bitmap>("selectFrames." + frame).position();
        const PositionIndex cell = cellUnder(place - board().origin());
        // The cell is turned back into a place, so a frame that has not snapped to its cell fails
        // here.
        EXPECT_EQ(place, player.placeOf(cell));
        return cell;
    }

    void drag(PositionIndex from, PositionIndex to) { swipe(player.placeOf(from), player.placeOf(to), 8); }
};

TEST(Swap, AFrameGoesOnlyToAnotherFreeBlockAndNothingSlides) {
    SwapGame game(CAT_AND_DOG);
    EXPECT_EQ(game.shown("covers").localBounds(), game.shown<Bitmap>("strips.ねこ").bounds());
    const PositionIndex red{2, 0};
    const PositionIndex green{0, 1};
    // Red may not go to the other frame's block, an empty cell, the こ of a name that reads, or off
    // the board. The drags from ぬ at (2, 1) do nothing because no frame is there.
    const std::pair<PositionIndex, PositionIndex> futileDrags[] = {
        {red, green}, {red, {1, 1}}, {red, {1, 0}}, {{2, 1}, {2, 2}}, {{2, 1}, {1, 1}}, {red, {3, 0}}};
    for (const auto& [from, to] : futileDrags) {
        game.drag(from, to);
        EXPECT_EQ(game.cellOf("RedFrame"), red);
        EXPECT_EQ(game.cellOf("GreenFrame"), green);
    }
    game.drag(green, {2, 2});
    EXPECT_EQ(game.cellOf("GreenFrame"), (PositionIndex{2, 2}));
    EXPECT_EQ(game.rows(), CAT_AND_DOG.rows);

    game.tap("backStageSelectButton");
    game.wait(MILLIS_PER_SECOND);
    game.tap("ToSelectPop.uiObj.noButton");
    EXPECT_TRUE(game.board().swapMode);
}

TEST(Swap, TurnsClockwiseLandsInItsNineteenthFrameAndCountsNoMove) {
    SwapGame game({{"ねこ", "いぬ"}, {"こね.", "...", "いぬ#"}});
    const Sprite& left = *game.board().blocks().at({0, 0})->holder;
    game.tap("kakuteiButton");
    game.frames(8);
    // Halfway round, the left block is at y 0, above the centre of its row: it goes over the top,
    // which is clockwise with y pointing down.
    EXPECT_EQ(left.position(), QPointF(145, 0));
    game.frames(9);
    EXPECT_EQ(game.rows().first(), "こね.");
    game.frames();
    EXPECT_EQ(game.rows().first(), "ねこ.");
    // The same holder is back in its own cell although the letter there is now ね: letters change
    // places, holders do not.
    EXPECT_EQ(left.position(), centerOf({0, 0}));
    EXPECT_FALSE(game.isShown("IrekaePop"));
    EXPECT_EQ(game.board().movesTotal(), 0);
    EXPECT_EQ(game.entry(keys::stageStatuses), Pro::STAGE_STATUS_CLEARED_3);
}

TEST(Swap, TakesABlankBlockAndCanBeEarnedAgain) {
    SwapGame game(WITH_A_SECRET);
    game.tap("kakuteiButton");
    game.wait(MILLIS_PER_SECOND);
    // Nothing reads, so the frames begin on the first two blocks in reading order, か and the blank
    // one. Swapping the same two cells again restores the rows.
    EXPECT_EQ(game.rows().first(), "#.か.");
    game.watchForHint(2);
    game.tap("kakuteiButton");
    game.wait(MILLIS_PER_SECOND);
    EXPECT_EQ(game.rows(), WITH_A_SECRET.rows);
}

TEST(Swap, EarnedDuringASecretsShowWaitsForTheNamesThatFollowIt) {
    StageGame game({{"かば", "きりん"}, {"か.き", "ば..", "りん#"}, "かき"});
    game.player.swipe({{2, 0}, LEFTWARD});
    game.frames(3);
    game.watchForHint(2);
    ASSERT_TRUE(game.board().secretPos());
    game.waitUntil("swap mode", [&] { return game.board().swapMode; });
    EXPECT_EQ(game.shown("covers").localBounds(), game.shown<Bitmap>("strips.かば").bounds());
    // か is covered as part of かば, while the secret's き stays free and is the first block a frame
    // can take.
    EXPECT_EQ(game.shown<Bitmap>("selectFrames.RedFrame").position(), game.player.placeOf({1, 0}));
}

} // namespace
} // namespace tobuna::test
