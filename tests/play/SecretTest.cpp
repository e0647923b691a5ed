/*
 * Tests the hidden word of a stage. The slide that spells it saves the find at once and starts a
 * show, during which secretPos() is set, the stage runs at 24 frames per second and the board
 * takes no slides. When the show ends, the window keeps the word and its picture, the rate returns
 * to 32, and a clear made by the same slide may follow. The helpers spell the word and check the
 * finished window.
 */
#include "play/StageGame.h"

namespace tobuna::test {
namespace {

constexpr SolutionSlide SECRET_SLIDE{{1, 1}, UPWARD};

// A slide lands in its fourth frame and the swipe covers the first, so three more finish it. The
// show is still running on return.
void spellSecret(StageGame& game, SolutionSlide slide = SECRET_SLIDE) {
    game.player.swipe(slide);
    game.frames(3);
}

void expectFoundWindow(StageGame& game) {
    EXPECT_EQ(game.secretPlate(), "かき");
    EXPECT_TRUE(game.shown("secretWindow.mark").isOnLastFrame());
    EXPECT_FALSE(game.isShown("secretWindow.hintButton"));
    const Sprite& base = game.shown("secretWindow.sampleBase");
    EXPECT_EQ(base.x, 0);
    // The cast to a reference throws if the child is no Sample, which fails the test as well.
    EXPECT_EQ(dynamic_cast<const Sample&>(*base.children().at(0)).bitmap().picture,
              game.stage().library().picture(WordTable::stemOf("かき") + "_s"));
}

TEST(Secret, IsSavedAtOnceHoldsTheBoardDuringItsShowAndIsNeverLookedForAgain) {
    StageGame game(WITH_A_SECRET);
    EXPECT_EQ(game.secretPlate(), "__");
    EXPECT_FALSE(game.isShown("nonSecretSimbol"));
    spellSecret(game);
    EXPECT_EQ(game.entry(keys::stageStatusesSec), Pro::SECRET_STATUS_FOUND);
    EXPECT_TRUE(game.saved().changes().empty());
    EXPECT_EQ(game.main().pro.getLastGetSecretName(), "かき");
    EXPECT_EQ(game.stage().frameRate(), 24);
    EXPECT_TRUE(game.isShown("strips.かき"));
    const MovieClip& cheer = game.shown("SecretFindChar");
    EXPECT_EQ(cheer.position(), QPointF(230, 370));

    // Swiped in the middle of the show. The count of 1 below is the spelling slide alone, so this
    // one was ignored.
    game.player.swipe({{0, 2}, DOWNWARD});
    game.waitUntil("the show's end", [&] { return !game.board().secretPos(); });
    EXPECT_EQ(game.board().movesTotal(), 1);
    EXPECT_EQ(game.stage().frameRate(), 32);
    EXPECT_TRUE(game.audio().sounding("E2Sound"));
    EXPECT_FALSE(game.isShown("SecretFindChar"));
    EXPECT_FALSE(game.isShown("strips.かき"));
    expectFoundWindow(game);

    // On a new play the window must be complete from the beginning, and spelling the word again
    // starts no show and sends no second event.
    game.player.enter(StageGame::STAGE_NO);
    expectFoundWindow(game);
    spellSecret(game);
    EXPECT_FALSE(game.board().secretPos());
    EXPECT_EQ(game.sdks().analytics.events, QStringList{"secretGet_stageNo_7"});
}

TEST(Secret, ComesBeforeTheClearThatTheSameSlideMakes) {
    StageGame game(SECRET_AT_THE_CLEAR);
    spellSecret(game, {{2, 0}, LEFTWARD});
    // The slide has completed the names too, but their plates stay empty and the state stays at
    // playing until the show is over.
    EXPECT_EQ(game.plates(), "__ ___");
    EXPECT_EQ(game.state(), PlayScene::State::STATE_PLAYING);
    game.waitUntil("the party", [&] { return game.isShown("ClearAnime"); });
    EXPECT_EQ(game.plates(), "かば きりん");
    EXPECT_EQ(game.stage().frameRate(), 24);
    // The order of the two events confirms that the secret is dealt with first.
    EXPECT_EQ(game.sdks().analytics.events, QStringList({"secretGet_stageNo_7", "stageNo_7_clear"}));
}

TEST(Secret, APopUpOpenedDuringItsShowIsClosedByTheClearAndStaysOutOfItsPicture) {
    // Plays up to the cleared board with one button tapped during the show and returns the picture
    // taken of the board. A pop-up may still be open when the party starts, but it has to be gone
    // once the picture is displayed.
    const auto clearPicture = [](const QString& opener) {
        StageGame game(SECRET_AT_THE_CLEAR);
        spellSecret(game, {{2, 0}, LEFTWARD});
        game.tap(opener);
        game.waitUntil("the party", [&] { return game.isShown("ClearAnime"); });
        EXPECT_EQ(game.isShown("helpPop"), opener == "hintButton");
        EXPECT_EQ(game.isShown("ToSelectPop"), opener == "backStageSelectButton");
        game.waitUntil("the cleared board", [&] { return game.isShown("altImage"); });
        EXPECT_FALSE(game.isShown("helpPop") || game.isShown("ToSelectPop"));
        return game.shown<Bitmap>("altImage.card.picture").picture->toImage();
    };
    // The volume button opens neither of the two pop-ups, so its picture serves as the pattern.
    // The others must match it pixel for pixel.
    const QImage uncovered = clearPicture("volumeSelectButton");
    EXPECT_TRUE(clearPicture("hintButton") == uncovered);
    EXPECT_TRUE(clearPicture("backStageSelectButton") == uncovered);
}

TEST(Secret, ItsPictureSwellsAtTheBoardsEdgeWithoutLeavingTheScreen) {
    // One word at each side edge. In the first grid き moves up beside か in the top left corner; in
    // the second it moves right to stand below か in the last column, where the word reads
    // downwards.
    const std::pair<QStringList, SolutionSlide> cases[] = {
        {{"か.#.", "#き..", "ば.りん", "...."}, SECRET_SLIDE},
        {{"#..か", "#.き.", "ば.りん", "...."}, {{2, 1}, RIGHTWARD}}};
    for (const auto& [rows, slide] : cases) {
        StageGame game({WITH_A_SECRET.names, rows, WITH_A_SECRET.secret});
        spellSecret(game, slide);
        game.waitUntil("the picture", [&] { return game.isShown("secretBmp"); });
        game.frames(6);
        const QRectF swollen = game.shown<Bitmap>("secretBmp").globalBounds();
        EXPECT_GE(swollen.left(), 0);
        EXPECT_LE(swollen.right(), Stage::WIDTH);
    }
}

TEST(Secret, ItsShowSurvivesASuspensionInEveryFrame) {
    StageGame game(WITH_A_SECRET);
    spellSecret(game);
    // The condition itself suspends and resumes, so this happens each time the wait checks it and
    // not once.
    game.waitUntil("the show's end", [&] {
        game.suspend();
        game.resume();
        return !game.board().secretPos();
    });
    EXPECT_EQ(game.stage().frameRate(), 32);
    expectFoundWindow(game);
}

TEST(Secret, AStageWithoutOneShowsTheSymbolInstead) {
    StageGame game(CAT_AND_DOG);
    EXPECT_FALSE(game.isShown("secretWindow"));
    EXPECT_TRUE(game.isShown("nonSecretSimbol"));
}

} // namespace
} // namespace tobuna::test
