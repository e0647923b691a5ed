/*
 * Checks the pop-up that closes a challenge game: its scores, the row of caught animals, sharing,
 * the ranking, the ad and the two ways out. Most tests use a bench that fills the pop-up and opens
 * it without a game, then taps its buttons and answers the pop-ups they open. The last test
 * arrives through a real game instead, to show that the score just played reaches the ranking.
 */
#include "challenge/FinishPop.h"

#include "core/Utility.h"
#include "harness/ChallengePlayer.h"
#include "harness/ResultBench.h"

namespace tobuna::test {
namespace {

// The inherited constructors let a test choose the state of the ad server, as in FinishBench
// bench(AdServer::Up).
struct FinishBench : ResultBench<FinishPop> {
    using ResultBench::ResultBench;

    // Everything is set before open(), so the opening already runs with it. `best` is the best
    // score from before this game: 13 against 12 is a record, 12 against 12 is not.
    void finish(int score, int best, const QStringList& names = {}) {
        pop->setScoreText(score);
        pop->setBestScoreText(best);
        pop->setSamples(names);
        open();
    }

    /// The names whose pictures are in the five slots.
    QStringList slotNames(const QStringList& candidates) {
        QStringList names;
        for (int number = 1; number <= AnimalCarousel::SLOTS; ++number) {
            const Sprite& base = pop->child(QString("sample%1.base").arg(number));
            // Casting to a reference throws if the first child is no Bitmap, so a changed slot
            // layout fails the test instead of reading a wrong object.
            const PicturePtr picture = dynamic_cast<Bitmap&>(*base.children().front()).picture;
            // Turns a picture back into a name by comparing it with the picture of each candidate.
            // A slot that matches none adds nothing, so the result can be shorter than the row.
            std::ranges::copy_if(candidates, std::back_inserter(names), [&](const QString& name) {
                return picture == main().bitmapDataMaster.getBmp(WordTable::stemOf(name) + "_s");
            });
        }
        return names;
    }
};

// Tests take the first few of these as the names caught. Six is one more than there are slots, so
// one animal is always waiting outside the row.
const QStringList SIX_CAUGHT{"ぞう", "きつね", "にわとり", "いぬ", "ねこ", "くま"};

TEST(FinishPop, OnlyABeatenBestIsARecordInMarkSoundAndShareTexts) {
    // The preview breaks the line before the record text, while the text that is sent has a space
    // there. The score of 12 only equals the best and so must count as no record.
    for (const auto& [score, record, previewed, sent] :
         {std::tuple{13, true, "13匹!\nベストスコア更新!", "13匹 ベストスコア更新!"},
          {12, false, "12匹!", "12匹!"},
          {0, false, "0匹!", "0匹!"}}) {
        SCOPED_TRACE(score);
        // A new bench for each score, so the share sheets and started sounds counted below belong
        // to this case alone.
        FinishBench bench;
        bench.finish(score, 12);
        EXPECT_EQ(bench.textOf("scoreDisplay.scoreText"), QString::number(score));
        EXPECT_EQ(bench.textOf("scoreDisplay.bestScoreText"), "12");
        EXPECT_EQ(bench.isShown("newRecAnime"), record);

        const QString start = Utility::getShareText(bench.settings) + "チャレンジモード スコア：";
        bench.tap("uiset.shareButton");
        bench.frames(12);
        EXPECT_EQ(bench.textOf("shareText"), start + previewed);
        bench.answer("SharePop", "uiObj.shareButton");
        // Stops the test here if nothing was shared, because the next lines read the first sheet.
        ASSERT_EQ(bench.sdks().share.sheets.size(), 1U);
        EXPECT_EQ(bench.sdks().share.sheets[0].text, start + sent);
        EXPECT_EQ(bench.sdks().share.sheets[0].picture.size(), QSize(600, 500));
        EXPECT_EQ(bench.audio().started.filter("NewRecSound").size(), record ? 1 : 0);
    }
}

TEST(FinishPop, UpToFourAnimalsStandStillAndCentred) {
    // The places are 160 apart and centred on 320. Four animals therefore start at 320 - 1.5 * 160
    // = 80.
    for (const std::vector<double>& places :
         {std::vector<double>{}, {320}, {160, 320, 480}, {80, 240, 400, 560}}) {
        FinishBench bench;
        bench.finish(4, 9, SIX_CAUGHT.first(std::ssize(places)));
        // A longer row takes 72 frames for each step. 100 is no multiple of that, so a row that
        // wrongly moved would be caught between its places.
        bench.frames(100);
        EXPECT_EQ(bench.slotPlaces(), places);
    }
}

TEST(FinishPop, MoreAnimalsPassEvenlyAndComeRoundInTheOrderCaught) {
    for (const int count : {5, 6}) {
        const QStringList caught = SIX_CAUGHT.first(count);
        FinishBench bench;
        bench.finish(count, 9, caught);
        // One turn more than there are animals, so the row is seen coming round to its start and
        // going on from there.
        for (int turn = 1; turn <= count + 1; ++turn) {
            // The frame that ended the opening has already moved the row once.
            bench.frames(turn == 1 ? 70 : 71);
            // One frame short of a full step of 160, the first slot has almost left on the left
            // side: 80 - 157.8 is about -77.8.
            EXPECT_NEAR(bench.slotPlaces().front(), 80 - 160.0 * 71 / 72, 1e-6);
            bench.frames();
            // With the 72nd frame the row is back on its exact places and the names have moved up
            // by one. With six caught, turn 2 reads mid(2, 5): the third to the sixth name, then
            // the first again.
            EXPECT_EQ(bench.slotPlaces(), (std::vector<double>{80, 240, 400, 560, 720}));
            EXPECT_EQ(bench.slotNames(caught), (caught + caught).mid(turn % count, 5));
        }
    }
}

TEST(FinishPop, TheRankingMarksTheFirstEqualScoreAtEveryOpening) {
    const std::vector<int> topTen{999, 12, 9, 9, 9, 5, 4, 3, 2, 2};
    // Of the three 9s, in places 3 to 5, the first is marked. A score of 1 is not in the list, and
    // 0 stands for no marked place.
    for (const auto& [score, markedPlace] : {std::pair{999, 1}, {9, 3}, {1, 0}}) {
        FinishBench bench;
        bench.saved().set(keys::challengeScores, topTen);
        bench.finish(score, 12);
        // The ranking is opened twice, so the mark must be worked out afresh and not be lost or
        // moved by the first closing.
        for (int opening = 0; opening < 2; ++opening) {
            bench.tap("listButton");
            bench.frames(10);
            for (int place = 1; place <= 10; ++place) {
                const auto& field = bench.shown<TextField>(QString("scoreFrame.scoreText%1").arg(place));
                EXPECT_EQ(field.text().toInt(), topTen[place - 1]);
                EXPECT_EQ(field.style().color == QColor(0xDA3C21), place == markedPlace) << place;
            }
            EXPECT_EQ(bench.isShown("youMark"), markedPlace != 0);
            bench.answer("ScoreRankingPop", "closeButton");
        }
    }
}

TEST(FinishPop, TheAdMakesWayForEachPopUpAndComesBack) {
    FinishBench bench(AdServer::Up);
    bench.finish(3, 9);
    EXPECT_EQ(bench.webViews().viewOf(FakeWebViews::RECTANGLE).shownAt, QRect(20, 400, 600, 500));
    EXPECT_FALSE(bench.isShown("altImage"));
    // Each row is one way to open and close a pop-up over the ad, including the buttons that share
    // or call up a friend link. All run on the same bench, so the ad has to come back each time to
    // be hidden again.
    for (const auto& [opener, subPop, button] :
         {std::tuple{"uiset.shareButton", "SharePop", "uiObj.closeButton"},
          {"uiset.shareButton", "SharePop", "uiObj.shareButton"},
          {"uiset.lineButton", "LineFriendPop", "uiObj.lineFriendButton"},
          {"listButton", "ScoreRankingPop", "closeButton"}}) {
        bench.tap(opener);
        EXPECT_FALSE(bench.adIsShown()) << button;
        bench.answer(subPop, button);
        EXPECT_TRUE(bench.adIsShown()) << button;
    }
}

TEST(FinishPop, WithTheGateClosedThePictureStandsInAndOnlyTheRankingLeavesTheAdStopped) {
    FinishBench bench;
    bench.finish(3, 9);
    EXPECT_EQ(bench.shown<Bitmap>("altImage.card.picture").globalBounds(), QRectF(20, 400, 600, 500));
    // The ad becomes available only after the picture has taken its place. Closing the ranking
    // does not bring it up, but closing the friend pop-up does.
    bench.webViews().serve(FakeWebViews::RECTANGLE);
    bench.tap("listButton");
    bench.answer("ScoreRankingPop", "closeButton");
    EXPECT_FALSE(bench.adIsShown());
    bench.tap("uiset.lineButton");
    bench.answer("LineFriendPop", "uiObj.closeButton");
    EXPECT_TRUE(bench.adIsShown());
}

TEST(FinishPop, TellsAnOwnerThatStepsItOnWhichButtonClosedIt) {
    for (const bool retry : {true, false}) {
        FinishBench bench(AdServer::Up);
        int closes = 0;
        // The handler refers to `closes`, which is declared first so that it outlives the
        // subscription.
        const Subscription listener =
            bench.stage().addEventListener("FIN_POP_CLOSE_EVENT", [&] { ++closes; });
        bench.finish(3, 9);
        bench.tap(retry ? "uiset.retryButton" : "uiset.toTitleButton");
        // The ad has to be gone right after the tap, before the pop-up has finished closing.
        EXPECT_FALSE(bench.adIsShown());
        bench.waitForScene();
        EXPECT_EQ(closes, 1);
        // The flags are read after the event, when an owner would ask which button it was; just
        // one of them may be set.
        EXPECT_EQ(bench.pop->GetRetryFlg(), retry);
        EXPECT_EQ(bench.pop->GetToTitleFlg(), !retry);
    }
}

TEST(FinishPop, RanksTheGameJustPlayedAndLeadsBackToTheTitle) {
    Harness game;
    game.saveProgress(12);
    game.start();
    game.goTo(SceneId::ChallengeScene);
    {
        // The player is needed only up to the result, so its scope ends before the buttons lead
        // out of the scene.
        ChallengePlayer player(game);
        player.begin();
        player.catchUpTo(2);
        player.waitForResult();
    }
    game.tap("listButton");
    game.frames(10);
    // The save held no scores before, so the game just played has to stand in first place and
    // carry the mark.
    EXPECT_EQ(game.shown<TextField>("scoreFrame.scoreText1").text(),
              game.shown<TextField>("scoreDisplay.scoreText").text());
    EXPECT_TRUE(game.isShown("youMark"));
    game.tap("ScoreRankingPop.closeButton");
    game.tap("finishPop.uiset.toTitleButton");
    game.waitForScene();
    EXPECT_FALSE(game.isIn<ChallengeScene>());
}

} // namespace
} // namespace tobuna::test
