/*
 * Tests what a swipe does to the board: which block moves, when it starts and lands, and what
 * happens to names that read before or after it. The frame counts matter here, since a slide
 * begins in the frame that judges the swipe and the move is counted when it lands. The last test
 * covers the grid that a stage gets when its file brings none.
 */
#include "play/StageGame.h"
#include "play/board/StartGrid.h"

namespace tobuna::test {
namespace {

TEST(Slide, StartsInTheFrameOfItsJudgementBreaksItsNameAtOnceAndLandsInTheFourth) {
    StageGame game(CAT_AND_DOG);
    EXPECT_EQ(game.plates(), "ねこ __");
    EXPECT_EQ(game.shown<Bitmap>("strips.ねこ").bounds(), QRectF(102.5, 472.5, 290, 145));
    // Taken before the swipe, so the same block can be watched after it has left its cell.
    const Sprite& block = *game.board().blocks().at({1, 0})->holder;

    game.player.swipe({{1, 0}, DOWNWARD});
    // Cells are 145 wide with the block's origin in the middle, at 72.5. One frame moves it by a
    // quarter of a cell, 36.25, so four frames cover the whole way.
    EXPECT_EQ(block.y, 72.5 + 36.25);
    EXPECT_EQ(game.audio().started.last(), "StopSE4");
    EXPECT_EQ(game.plates(), "__ __");
    EXPECT_FALSE(game.isShown("strips.ねこ"));

    // A press during the slide must not be taken up, not even once the finger stays down.
    game.press(game.player.placeOf({0, 1}));
    game.frames(2);
    EXPECT_FALSE(game.board().touch().isTouched());
    EXPECT_EQ(game.board().movesTotal(), 0);
    game.frames();
    EXPECT_EQ(game.board().movesTotal(), 1);
    EXPECT_EQ(game.rows(), QStringList({"ね.#", "いこぬ", "..#"}));
    EXPECT_EQ(game.board().blocks().emptyPositions(), (std::vector<PositionIndex>{{1, 0}, {0, 2}, {1, 2}}));
    EXPECT_EQ(game.shown("MovedAnime").position(), game.player.placeOf({1, 1}));
    EXPECT_EQ(game.shown("MovedAnime").rotation, 180);
    game.wait(MILLIS_PER_SECOND);
    EXPECT_FALSE(game.isShown("MovedAnime"));
}

TEST(Slide, ABlockedSwipeMovesNothingOrTheFirstNeighbourThatCanGo) {
    StageGame game({{"ねこ", "いぬ"}, {"#こ.", "#ぬね", "い##"}});
    // い is walled in by the blank block on its right, so nothing moves.
    game.player.swipe({{0, 2}, RIGHTWARD});
    EXPECT_FALSE(game.board().isMoving());

    // ね stands at the right edge and can't go further. The touch lies towards its upper left
    // corner, so the neighbours there are tried: ぬ is blocked by ね itself, but こ has an empty cell
    // to its right and moves.
    const QPointF topLeftQuarter = game.player.placeOf({2, 1}) - QPointF(30, 30);
    game.swipe(topLeftQuarter, topLeftQuarter + QPointF(40, 0));
    game.frames(3);
    EXPECT_EQ(game.rows().first(), "#.こ");
}

TEST(Slide, TheStripsFadeAwayOnceAfterACheck) {
    StageGame game(CAT_AND_DOG);
    game.player.play({{{2, 2}, LEFTWARD}});
    const Sprite& strips = game.scene().child("strips");
    int frame = 0;
    for (const auto& [at, alpha] :
         {std::pair{40, 1.0}, {45, 0.5}, {50, 0.0}, {79, 0.0}, {84, 0.5}, {89, 1.0}, {145, 1.0}}) {
        // Advances by the distance from the last checkpoint, as exchange() returns the old frame
        // while storing the new one: 40 frames, then 5, 5, 29 and so on. The strips fade out over
        // frames 40 to 50, return over 79 to 89 and then stay.
        game.frames(at - std::exchange(frame, at));
        EXPECT_DOUBLE_EQ(strips.alpha, alpha) << at;
    }
}

TEST(StartGrid, AFileWithoutAGridGetsItsLettersShuffledUntilNothingReads) {
    // A width of 4 makes 16 cells: the four letters, eight blanks, three empty cells and a last
    // blank. This is the order before any shuffling.
    EXPECT_EQ(QString(fallbackGrid(4, {"ねこ", "いぬ"}).cells())
                  .replace(LetterGrid::EMPTY, '.')
                  .replace(LetterGrid::BLANK, '#'),
              "ねこいぬ########...#");
    // The empty list of rows stands for a file without a grid.
    StageGame game({{"かば", "きりん"}, {}, "かき"});
    // Every entry shuffles anew, so many deals are examined. Neither a name nor the secret may
    // read at the start, which is why all plates must be empty.
    for (int deal = 0; deal < 20; ++deal) {
        QString cells = game.rows().join(QString());
        std::ranges::sort(cells);
        EXPECT_EQ(cells, "##..かきばりん");
        EXPECT_EQ(game.board().blocks().emptyPositions().size(), 2);
        EXPECT_EQ(game.plates() + game.secretPlate(), "__ _____");
        game.player.enter(StageGame::STAGE_NO);
    }
}

} // namespace
} // namespace tobuna::test
