/*
 * Tests the play scene from single slides up to a run through all stages. Every finished slide
 * raises the move count, the count decides the stars, and a clear leads from STATE_PLAYING through
 * STATE_CLEAR, while the party runs, to STAGE_WAIT_END with the result pop-up. Most cases use
 * CAT_AND_DOG, which one slide clears, and first waste moves with a blank block to reach a chosen
 * count. The last part feeds random input to the board and checks that no block is lost.
 */
#include "play/StageGame.h"

namespace tobuna::test {
namespace {

using enum PlayScene::State;

// Positions are column and row, counted from 0. CAT_AND_DOG starts as "ねこ#", "い.ぬ", "..#", so
// moving ぬ one cell left completes いぬ beside the ねこ that already reads.
constexpr SolutionSlide CLEARING_SLIDE{{2, 1}, LEFTWARD};

/// Moves the blank block of CAT_AND_DOG to and fro until the counter stands at this number.
void dawdleUntil(StageGame& game, int moves) {
    // Does nothing if the count has been reached already; it can't go back, so callers ask for
    // rising numbers.
    while (game.board().movesTotal() < moves) {
        // The blank block starts at {2, 2}, so an even count finds it on the right and an odd one
        // on the left. This holds as long as no other block has been moved since the stage was
        // entered.
        const bool atRight = game.board().movesTotal() % 2 == 0;
        game.player.play({atRight ? SolutionSlide{{2, 2}, LEFTWARD} : SolutionSlide{{1, 2}, RIGHTWARD}});
    }
}

TEST(PlayThrough, EveryStageGivesThreeStarsAndEverySecretIsFound) {
    Harness game;
    game.start();
    StagePlayer player(game);
    for (int stageNo = 1; stageNo <= Pro::STAGE_DATA_NUM; ++stageNo) {
        SCOPED_TRACE(stageNo);
        player.enter(stageNo);
        player.solve(true);
    }
    // The restart makes the totals below come from the saved file. 156 is three stars for each of
    // the 52 stages.
    game.restart();
    EXPECT_EQ(std::ranges::count(game.saved().get(keys::stageStatuses), Pro::STAGE_STATUS_CLEARED_3), 52);
    EXPECT_EQ(std::ranges::count(game.saved().get(keys::stageStatusesSec), Pro::SECRET_STATUS_FOUND), 49);
    EXPECT_EQ(game.saved().get(keys::starNum), 156);
    EXPECT_EQ(game.saved().get(keys::curColNum), 112);
}

TEST(StageClear, TheGaugeDrainsAndPlayGoesOnPastTheCap) {
    StageGame game(CAT_AND_DOG);
    // The horizontal scale of a star's mask is its filling: 1 is full and 0 is empty.
    const auto fill = [&](int star) {
        return game.scene().child<DisplayObject>(QString("movesStar.star%1.starMask").arg(star)).scaleX;
    };
    // The third star is half empty at 15 moves and gone at 30, the second is half empty at 35 and
    // gone at 40, and the first never drains. The counts rise because the same game plays on from
    // case to case.
    const std::pair<int, std::array<double, 3>> cases[] = {{0, {1, 1, 1}},  {15, {1, 1, 0.5}},
                                                           {30, {1, 1, 0}}, {35, {1, 0.5, 0}},
                                                           {40, {1, 0, 0}}, {63, {1, 0, 0}}};
    for (const auto& [moves, stars] : cases) {
        dawdleUntil(game, moves);
        EXPECT_EQ((std::array{fill(1), fill(2), fill(3)}), stars) << moves;
    }
    // Each digit clip stands on the frame with the number of its digit, so 63 gives frames 6 and
    // 3.
    EXPECT_EQ(game.shown("movesCnt.count_10").currentFrame(), 6);
    EXPECT_EQ(game.shown("movesCnt.count_1").currentFrame(), 3);
}

TEST(StageClear, OnlyABetterClearAddsStarsAndOnlyTheFirstAddsNames) {
    StageGame game(CAT_AND_DOG);
    const int starsBefore = game.saved().get(keys::starNum);
    const int namesBefore = game.saved().get(keys::curColNum);
    // The second number is the best result so far, not that of the play: the second clear in 41
    // moves is worth one star but the entry keeps two. The limits lie between 30 and 31 moves and
    // between 31 and 41.
    for (const auto& [moves, bestStars] : {std::pair{41, 1}, {31, 2}, {41, 2}, {30, 3}}) {
        // One move is left over for the clearing slide itself.
        dawdleUntil(game, moves - 1);
        game.player.play({CLEARING_SLIDE});
        // The entry holds the stars plus 2, so the four rounds expect 3, 4, 4 and 5.
        EXPECT_EQ(game.entry(keys::stageStatuses), 2 + bestStars);
        EXPECT_EQ(game.saved().get(keys::starNum), starsBefore + bestStars);
        EXPECT_EQ(game.saved().get(keys::curColNum), namesBefore + 2);
        EXPECT_TRUE(game.saved().changes().empty());
        game.player.enter(StageGame::STAGE_NO);
    }
    // Four clears but a single event, since only the first clear of a stage is reported.
    EXPECT_EQ(game.sdks().analytics.events, QStringList{"stageNo_7_clear"});
    EXPECT_EQ(game.main().pro.getNewClearStageNo(), 7);
}

TEST(StageClear, ThePartyRunsAtTheMenuRateTakesNoSlideOrHintAndHandsOverOnItsLastFrame) {
    StageGame game(CAT_AND_DOG);
    EXPECT_EQ(game.stage().frameRate(), 32);
    game.player.play({CLEARING_SLIDE});
    EXPECT_EQ(game.stage().frameRate(), 24);
    EXPECT_TRUE(game.audio().sounding("J1Sound"));
    const MovieClip& party = game.shown("ClearAnime");
    EXPECT_EQ(party.currentFrame(), 2);

    // This slide would be possible on the board, so an unchanged move count shows that the party
    // blocks it.
    game.player.swipe({{2, 2}, LEFTWARD});
    game.tap("hintButton");
    // The swipe and the tap have used up frames, so the rest is counted from where the clip stands
    // now. It stops on frame 95, one frame before the pop-up takes over.
    game.frames(95 - party.currentFrame());
    EXPECT_EQ(game.board().movesTotal(), 1);
    EXPECT_FALSE(game.isShown("helpPop"));
    EXPECT_FALSE(game.audio().sounding("MainBGM3"));
    EXPECT_EQ(game.state(), STATE_CLEAR);
    game.frames();
    EXPECT_EQ(game.state(), STAGE_WAIT_END);
    EXPECT_TRUE(game.isShown("stageClearPop"));
}

TEST(StageLeaving, NoPlaysOnAndYesSavesTheStageAsPlayed) {
    StageGame game(CAT_AND_DOG);
    dawdleUntil(game, 1);
    game.tap("backStageSelectButton");
    game.tap("ToSelectPop.uiObj.noButton");
    game.wait(MILLIS_PER_SECOND);
    // A further slide proves that the board takes input again after No.
    dawdleUntil(game, 2);
    EXPECT_EQ(game.entry(keys::stageStatuses), Pro::STAGE_STATUS_RELEASED);

    game.tap("backStageSelectButton");
    game.tap("ToSelectPop.uiObj.yesButton");
    game.waitForScene();
    EXPECT_FALSE(game.isIn<PlayScene>());
    EXPECT_TRUE(game.main().getToStageSelectFlg());
    // Reading after a restart proves that the status reached the file. Until the player leaves,
    // the entry stays at RELEASED.
    game.restart();
    EXPECT_EQ(game.entry(keys::stageStatuses), Pro::STAGE_STATUS_NOTCLEARED);
}

TEST(StageLeaving, DuringThePartyKeepsTheStarsAndBringsTheMusicBack) {
    StageGame game(CAT_AND_DOG);
    game.player.play({CLEARING_SLIDE});
    // Taken after the clear, so the stars of this play are already included and leaving must not
    // count them again.
    const int stars = game.saved().get(keys::starNum);
    game.tap("backStageSelectButton");
    game.tap("ToSelectPop.uiObj.yesButton");
    game.waitForScene();
    EXPECT_EQ(game.entry(keys::stageStatuses), Pro::STAGE_STATUS_CLEARED_3);
    EXPECT_EQ(game.saved().get(keys::starNum), stars);
    EXPECT_TRUE(game.audio().sounding("MainBGM3"));
}

TEST(BrokenStage, WithoutItsFileItIsNeverClearedAndCanBeLeft) {
    StageGame game(CAT_AND_DOG);
    game.player.enter(6);
    const auto empty = game.board().blocks().emptyPositions().front();
    // For each direction the candidate is the neighbour that would move into the empty cell: for
    // RIGHTWARD it is the cell to the left. The loop needs no break, because the first slide fills
    // the cell and the other neighbours can't enter it any more.
    for (const MoveDir dir : {RIGHTWARD, DOWNWARD, LEFTWARD, UPWARD}) {
        if (const PositionIndex from = empty + stepOf(dir) * -1;
            game.board().blocks().isMovablesBlockPos(from, dir)) {
            game.player.play({{from, dir}});
        }
    }
    EXPECT_EQ(game.board().movesTotal(), 1);
    EXPECT_EQ(game.state(), STATE_PLAYING);
    game.tap("backStageSelectButton");
    game.tap("ToSelectPop.uiObj.yesButton");
    // Stage numbers start at 1 and entries at 0, so stage 6 is entry 5.
    EXPECT_EQ(game.saved().get(keys::stageStatuses, 5), Pro::STAGE_STATUS_NOTCLEARED);
}

TEST(BrokenStage, WordsWithoutPicturesArePlayedLikeAnyOthers) {
    StageGame game({{"ぷぽ", "べ゛"}, {"ぷ.ぽ", ".べ.", ".゛."}, "ぷべ"});
    // Drawing every frame takes the words without pictures through the renderer as well, not just
    // through the rules.
    game.afterFrame = [&] { game.draw(); };
    // べ goes up between ぷ and ぽ and spells the secret ぷべ, then returns above ゛, where べ゛ reads
    // downwards. Last, ぽ moves left to complete ぷぽ, which clears the stage.
    game.player.play({{{1, 1}, UPWARD}, {{1, 0}, DOWNWARD}, {{2, 0}, LEFTWARD}});
    game.waitUntil("the pop-up", [&] { return game.state() == STAGE_WAIT_END; });
    EXPECT_EQ(game.entry(keys::stageStatusesSec), Pro::SECRET_STATUS_FOUND);
}

/// Does one thing that a small child, or the phone around her, might do next.
void fidget(StageGame& game, Random& random) {
    // Gives a whole number from 0 to count - 1, which relies on next() staying below 1.
    const auto pick = [&](int count) { return static_cast<int>(random.next() * count); };
    // {588, 60} is listed twice, which makes it twice as likely as any other spot.
    const std::array<QPointF, 9> buttons{{{54, 60},
                                          {588, 60},
                                          {588, 60},
                                          {491, 88},
                                          {520, 320},
                                          {520, 570},
                                          {200, 760},
                                          {320, 760},
                                          {440, 760}}};
    // Of 20 values one suspends the game, one changes whether a video is ready, six press a button
    // and twelve swipe. During a video the number decides its end instead: 15 of 20 are earned.
    const int deed = pick(20);
    if (game.main().videoRewards.isVideoPlaying()) {
        game.sdks().finishVideo(deed > 4);
    } else if (deed == 0) {
        game.suspend();
        game.resume();
    } else if (deed == 1) {
        game.sdks().setVideoReady(VideoMode::Rewarded, pick(4) > 0);
    } else if (deed < 8) {
        game.press(buttons.at(pick(buttons.size())));
        game.release();
    } else {
        const QPointF from(pick(640), 380 + pick(620));
        game.swipe(from, from + QPointF(pick(300) - 150, pick(300) - 150), 1);
    }
    // One wait in three is a single millisecond, so that the next deed can fall into the middle of
    // the last one.
    game.wait(pick(3) == 0 ? 1 : pick(300));
}

TEST(Fidgeting, PressesAndSuspensionsAtAnyMomentLeaveTheBoardWhole) {
    StageGame game({{"かば", "きりん"}, {"か.ば", ".き.", "りん#"}, "かき"});
    // The fixed seed makes every run repeat the same deeds, so a failure can be reproduced.
    Random random(5);
    int slides = 0;
    for (int step = 0; step < 6000; ++step) {
        fidget(game, random);
        if (game.main().videoRewards.isVideoPlaying()) {
            continue;
        }
        // The deeds can also leave the scene or clear the stage. The stage is then entered again,
        // after any scene change has finished.
        if (!game.isIn<PlayScene>() || game.state() == STAGE_WAIT_END) {
            game.waitForScene();
            game.player.enter(StageGame::STAGE_NO);
        }
        // Slides move cells but never add or remove any, so the sorted cells must stay the same:
        // one blank, three empty and the five letters.
        QString cells = game.rows().join(QString());
        std::ranges::sort(cells);
        ASSERT_EQ(cells, "#...かきばりん");
        for (const PositionIndex cell : game.board().blocks().emptyPositions()) {
            ASSERT_FALSE(game.board().blocks().at(cell));
        }
        // Counts the steps that end with a block in motion, which is not the number of slides.
        slides += game.board().isMoving() ? 1 : 0;
    }
    // The lower limits make sure that the random deeds did reach the board and the videos, since
    // the checks above would also pass on a board that nobody touched.
    EXPECT_GT(slides, 20);
    EXPECT_GT(game.sdks().videosShown(), 10);
}

} // namespace
} // namespace tobuna::test
