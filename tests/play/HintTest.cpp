/*
 * Follows the two hints that a rewarded video pays for, from the opening button through the pop-up
 * and the video to the letters on the plates. The letters hint is saved with the stage and returns
 * on later plays, while the secret hint ends with the current one. On a plate "_" stands for a
 * hidden letter and "?" for one that the running reveal has yet to uncover. The test ends each
 * video itself, as earned or not, and then lets frames pass.
 */
#include "play/StageGame.h"

namespace tobuna::test {
namespace {

TEST(LettersHint, UncoversLetterByLetterAndLastsForEveryLaterPlay) {
    StageGame game(WITH_A_SECRET);
    game.watchForHint(1);
    EXPECT_EQ(game.entry(keys::stageStatusesHint), 1);
    // No pending changes means that the hint was already saved, before the reveal has run.
    EXPECT_TRUE(game.saved().changes().empty());
    QStringList seen;
    // Collects the plates after every frame. Removing duplicates keeps the first sight of each
    // text, so the list shows the order of the states: one with every letter covered and one more
    // for each of the five letters.
    game.afterFrame = [&] { seen += game.plates(); };
    game.wait(3 * MILLIS_PER_SECOND);
    // Cleared before the list is examined, so that later frames add nothing to it.
    game.afterFrame = nullptr;
    seen.removeDuplicates();
    EXPECT_EQ(seen, QStringList({"?? ???", "か? ???", "かば ???", "かば き??", "かば きり?", "かば きりん"}));
    EXPECT_EQ(game.audio().started.count("E3Sound"), 5);

    game.player.play({{{0, 2}, DOWNWARD}});
    EXPECT_EQ(game.plates(), "かば きりん");

    game.player.enter(StageGame::STAGE_NO);
    EXPECT_EQ(game.plates(), "かば きりん");
    game.tap("hintButton");
    game.wait(MILLIS_PER_SECOND);
    // A used hint stays in the pop-up but is dimmed, and tapping it must not start a second video.
    EXPECT_EQ(game.shown("hint1.hintButton").alpha, 0.2);
    game.tap("hint1.hintButton");
    EXPECT_EQ(game.sdks().videosShown(), 1);
}

TEST(SecretHint, ShowsTheLettersForThisPlayOnly) {
    StageGame game(WITH_A_SECRET);
    game.watchForSecretHint();
    EXPECT_EQ(game.secretPlate(), "??");
    game.wait(2 * MILLIS_PER_SECOND);
    // Joining both plates checks in one go that the secret's two letters are out and the names are
    // still hidden.
    EXPECT_EQ(game.secretPlate() + game.plates(), "かき__ ___");
    EXPECT_FALSE(game.isShown("secretWindow.hintButton"));

    game.player.enter(StageGame::STAGE_NO);
    EXPECT_EQ(game.secretPlate(), "__");
    EXPECT_TRUE(game.isShown("secretWindow.hintButton"));
}

TEST(SecretHint, EarnedDuringAnotherRevealLeavesNoLidBehind) {
    StageGame game(WITH_A_SECRET);
    game.watchForHint(1);
    game.tap("secretWindow.hintButton");
    game.tap("SecretHintPop.uiObj.hintButton");
    // The first reveal must still be under way here, or the test would not show two reveals
    // overlapping.
    ASSERT_TRUE(game.plates().contains('?'));
    game.sdks().finishVideo(true);
    game.wait(2 * MILLIS_PER_SECOND);
    EXPECT_EQ(game.plates() + game.secretPlate(), "かば きりんかき");
}

TEST(HintVideo, UnearnedOrUnavailableGrantsNothingAndLeavesTheOfferOpen) {
    struct Offer {
        QString opener;
        QString button;
        QString closer;
    };
    const Offer offers[] = {
        {"hintButton", "hint1.hintButton", "helpPop.closeButton"},
        {"hintButton", "hint2.hintButton", "helpPop.closeButton"},
        {"secretWindow.hintButton", "SecretHintPop.uiObj.hintButton", "SecretHintPop.uiObj.closeButton"}};
    StageGame game(WITH_A_SECRET);
    // Each offer is tried twice: first with a video that ends unearned, then with none available.
    // The second tap does not open the pop-up again, so it also proves that the first attempt left
    // it open.
    for (const Offer& offer : offers) {
        game.sdks().setVideoReady(VideoMode::Rewarded);
        game.tap(offer.opener);
        game.wait(MILLIS_PER_SECOND);
        game.tap(offer.button);
        game.sdks().finishVideo(false);

        game.sdks().setVideoReady(VideoMode::Rewarded, false);
        game.tap(offer.button);
        game.tap("ADFailPop.failObj.closeButton");
        game.wait(MILLIS_PER_SECOND);
        EXPECT_FALSE(game.isShown("ADFailPop"));
        game.tap(offer.closer);
        game.wait(MILLIS_PER_SECOND);
        // The names give "__ ___" and the secret adds "__", which makes "__ _____" when nothing
        // has been uncovered.
        EXPECT_EQ(game.plates() + game.secretPlate(), "__ _____");
        EXPECT_FALSE(game.board().swapMode);
    }
    // Three offers with two taps each, but half of the taps find no video ready.
    EXPECT_EQ(game.sdks().videosShown(), 3);
    EXPECT_EQ(game.entry(keys::stageStatusesHint), 0);
}

TEST(HintVideo, ThatEndsAfterItsSceneHasGoneDoesNothing) {
    StageGame game(WITH_A_SECRET);
    game.tap("hintButton");
    game.wait(MILLIS_PER_SECOND);
    game.tap("hint1.hintButton");
    // The scene change starts while the video is still playing, so the reward arrives for a scene
    // that is being left.
    game.main().toSceneWithImage(SceneId::TitleScene);
    game.sdks().finishVideo(true);
    game.waitForScene();
    EXPECT_EQ(game.entry(keys::stageStatusesHint), 0);
}

TEST(HintButtons, DoNothingWhileABlockSlides) {
    StageGame game(WITH_A_SECRET);
    // swipe() returns with the block still moving, so the tap falls into the slide. The wait
    // afterwards lets the block land in row 3, from where the second swipe sends it back up.
    game.player.swipe({{0, 2}, DOWNWARD});
    game.tap(game.scene().child("hintButton"));
    game.wait(MILLIS_PER_SECOND);
    game.player.swipe({{0, 3}, UPWARD});
    game.tap(game.scene().child("secretWindow.hintButton"));
    EXPECT_FALSE(game.isShown("helpPop"));
    EXPECT_FALSE(game.isShown("SecretHintPop"));
}

} // namespace
} // namespace tobuna::test
