/*
 * Tests the result pop-up, mostly on a bench that holds it without a played stage. A test fills in
 * the cleared board, the stars and the animals, opens the pop-up, then taps its buttons and
 * answers the smaller pop-ups they open. What it shows depends on the ad server: with an ad the
 * rectangle is filled by a web view, without one by the picture of the board. The last test plays
 * real stages to check both ways out.
 */
#include "play/StageClearPop.h"

#include "core/Utility.h"
#include "harness/ResultBench.h"
#include "harness/StagePlayer.h"

namespace tobuna::test {
namespace {

// The board is one flat colour, so a single pixel is enough to recognise it on the screen or in a
// shared picture.
constexpr QRgb CLEARED_BOARD_COLOR = 0xff123456;
constexpr QRgb EARNED_STAR_COLOR = 0xffffd23f;

struct ClearBench : ResultBench<StageClearPop> {
    using ResultBench::ResultBench;

    // Has to run before the pop-up is opened. The board is a snapshot of an empty sprite, which
    // leaves just the background colour.
    void fill(int level = 3, const QStringList& names = {"ぞう", "きつね"}) {
        pop->setClearImage(Sprite().snapshot({0, 0, 620, 600}, CLEARED_BOARD_COLOR));
        pop->setClearLevel(level);
        pop->setSamples(names);
    }

    // Goes through the share pop-up as a player would. The result refers into the list of recorded
    // sheets, so use it before sharing again.
    const FakeShare::Sheet& share() {
        tap("uiset.shareButton");
        answer("SharePop", "uiObj.shareButton");
        return sdks().share.sheets.back();
    }
};

TEST(StageClearPop, ShowsAndSharesTheStarsEarnedTheBoardAndTheStageNumber) {
    // Stage numbers are padded to two digits, so 7 appears as 07.
    for (const auto& [level, stageNo, message] : {std::tuple{1, 7, "ステージNo.07 クリア!"},
                                                  {2, 12, "ステージNo.12 クリア!"},
                                                  {3, 52, "ステージNo.52 クリア!"}}) {
        SCOPED_TRACE(level);
        ClearBench bench;
        bench.main().pro.setCurStageNo(stageNo);
        bench.fill(level);
        bench.open();
        // Taken before sharing, while no other pop-up covers the stars.
        const QImage screen = bench.screenshot();
        const FakeShare::Sheet& sheet = bench.share();

        EXPECT_EQ(sheet.text, Utility::getShareText(bench.settings) + message);
        ASSERT_EQ(sheet.picture.size(), QSize(640, 920));
        EXPECT_EQ(sheet.picture.pixel(320, 640), CLEARED_BOARD_COLOR);
        for (int star = 1; star <= 3; ++star) {
            // The stars stand 138 apart around the middle, at 182, 320 and 458. In the shared
            // picture they are 18 lower than on the screen.
            const int x = 320 + 138 * (star - 2);
            EXPECT_EQ(screen.pixel(x, 175) == EARNED_STAR_COLOR, star <= level) << star;
            EXPECT_EQ(sheet.picture.pixel(x, 193) == EARNED_STAR_COLOR, star <= level) << star;
        }
        // The elephant's flank, on the screen and 25 lower in the picture.
        EXPECT_EQ(sheet.picture.pixel(265, 300), screen.pixel(265, 275));
        // Without this the comparison above could also pass on plain background, with no animal in
        // either picture.
        EXPECT_NE(sheet.picture.pixel(265, 300), sheet.picture.pixel(20, 300));
    }
}

TEST(StageClearPop, CentresTheAnimalsOverTheirNames) {
    const QStringList names{"ぞう", "きつね", "にわとり", "いぬ", "ねこ"};
    // Places are 160 apart and centred on 320, so two animals stand at 240 and 400. Four fill the
    // row, and a fifth name gets no place.
    for (const auto& [count, places] : {std::pair<int, std::vector<double>>{2, {240, 400}},
                                        {3, {160, 320, 480}},
                                        {4, {80, 240, 400, 560}},
                                        {5, {80, 240, 400, 560}}}) {
        ClearBench bench;
        bench.fill(3, names.first(count));
        bench.open();
        EXPECT_EQ(bench.slotPlaces(), places);
        const auto& second = dynamic_cast<Sprite&>(*bench.pop->child("sample2.base").children().front());
        // The second animal is きつね in every case, so its third letter must be ね.
        EXPECT_EQ(second.child<TextField>("nameCharaSet.chara3.charText").text(), "ね");
    }
}

// The bench has no ad server unless a test asks for one.
TEST(StageClearPop, OfflineTheClearedBoardTakesTheAdsPlace) {
    ClearBench bench;
    bench.fill();
    bench.open();
    EXPECT_FALSE(bench.isShown("adWaku") || bench.isShown("adBack") || bench.adIsShown());
    const QRectF board = bench.shown<Bitmap>("altImage.card.picture").globalBounds();
    EXPECT_DOUBLE_EQ(board.center().x(), 320);
    EXPECT_DOUBLE_EQ(board.top(), 504 - 150);
    // The board is scaled to the height of the ad's frame, although that frame is hidden.
    EXPECT_DOUBLE_EQ(board.height(), bench.pop->child("adWaku").height());
}

TEST(StageClearPop, AGateThatOpensDuringTheOpeningStillGetsItsAd) {
    ClearBench bench;
    // The page becomes available after the bench was built without a server, so the pop-up has to
    // notice it while opening.
    bench.webViews().serve(FakeWebViews::RECTANGLE);
    bench.fill();
    bench.open();
    EXPECT_TRUE(bench.adIsShown());
    EXPECT_EQ(bench.shown("adBack").currentFrame(), 2);
    EXPECT_FALSE(bench.isShown("altImage"));
}

TEST(StageClearPop, TheAdStaysAwayUntilAPopUpOverItHasGone) {
    ClearBench bench(AdServer::Up);
    bench.fill();
    bench.open();
    EXPECT_EQ(bench.webViews().viewOf(FakeWebViews::RECTANGLE).shownAt, QRect(20, 366, 600, 500));
    // Checked after every frame: either the ad or a pop-up is visible, never both and never
    // neither. This covers the frames in which a pop-up opens and closes too.
    bench.afterFrame = [&] {
        EXPECT_NE(bench.adIsShown(), bench.isShown("SharePop") || bench.isShown("LineFriendPop"));
    };
    // Three ways out of the smaller pop-ups. Only the last one follows a link, hence a single
    // opened address and no shared sheet.
    for (const auto& [opener, subPop, button] : {std::tuple{"shareButton", "SharePop", "closeButton"},
                                                 {"lineButton", "LineFriendPop", "closeButton"},
                                                 {"lineButton", "LineFriendPop", "lineFriendButton"}}) {
        bench.tap(QString("uiset.") + opener);
        bench.answer(subPop, QString("uiObj.") + button);
    }
    EXPECT_TRUE(bench.sdks().share.sheets.empty());
    ASSERT_EQ(bench.device.openedUrls.size(), 1);
    EXPECT_TRUE(bench.device.openedUrls.first().contains("/tq-friend?"));
}

TEST(StageClearPop, OffersInstagramOnlyWhereItIsInstalled) {
    for (const bool installed : {false, true}) {
        ClearBench bench(AdServer::Down, DeviceInfo::of(DeviceProfile::Ios));
        bench.sdks().share.instagramInstalled = installed;
        bench.fill();
        bench.open();
        bench.tap("uiset.shareButton");
        bench.frames(12);
        ASSERT_EQ(bench.isShown("instaButton"), installed);
        if (installed) {
            bench.tap("instaButton");
            EXPECT_EQ(bench.sdks().share.files.size(), 1U);
        } else {
            // Without the second button the remaining one moves to the middle of the screen.
            EXPECT_NEAR(bench.shown("SharePop.uiObj.shareButton").globalBounds().center().x(), 320, 0.01);
        }
    }
}

TEST(StageClearPop, LeavesOnlyAfterItsOpening) {
    for (const bool retry : {true, false}) {
        ClearBench bench(AdServer::Up);
        int closes = 0;
        // The listener is not read again; it is held so that the closing event is counted
        // throughout the round.
        const Subscription listener =
            bench.stage().addEventListener("CLR_POP_CLOSE_EVENT", [&] { ++closes; });
        const QString button = retry ? "uiset.retryButton" : "uiset.toSelectButton";
        bench.fill();
        // Started by hand instead of with open(), so that the test can stop in the middle of the
        // opening.
        bench.pop->startShowPop();
        bench.waitUntil("the buttons", [&] { return bench.pop->currentFrame() == 67; });
        // At frame 67 the buttons can be seen but must not answer yet, so no scene change may
        // begin.
        bench.tap(bench.shown(button));
        EXPECT_TRUE(bench.main().isLoadingFrameFin());

        bench.tap(button);
        // The ad has to go with the tap, before the scene change is over.
        EXPECT_FALSE(bench.adIsShown());
        bench.waitForScene();
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(bench.pop->GetRetryFlg(), retry);
        EXPECT_EQ(bench.pop->GetToSelectFlg(), !retry);
        EXPECT_EQ(bench.main().getToStageSelectFlg(), !retry);
    }
}

TEST(StageClearPop, RetryPlaysTheSameStageAfreshAndBothButtonsBringTheMusicBack) {
    Harness game;
    StagePlayer player(game);
    game.start();
    player.enter(2);
    player.solve();
    // The clear has silenced the music, which gives the check after the tap its meaning: the
    // button brings it back before the next scene stands.
    EXPECT_FALSE(game.audio().sounding("MainBGM3"));
    game.tap("stageClearPop.uiset.retryButton");
    EXPECT_TRUE(game.audio().sounding("MainBGM3"));
    game.waitForScene();
    EXPECT_EQ(game.main().pro.getCurStageNo(), 2);
    // The same stage number with a count of 0 shows a fresh start and not a continued play.
    EXPECT_EQ(player.board().movesTotal(), 0);
    EXPECT_FALSE(game.isShown("stageClearPop"));

    player.solve();
    EXPECT_FALSE(game.audio().sounding("MainBGM3"));
    game.tap("stageClearPop.uiset.toSelectButton");
    EXPECT_TRUE(game.audio().sounding("MainBGM3"));
    game.waitForScene();
    EXPECT_FALSE(game.isIn<PlayScene>());
}

} // namespace
} // namespace tobuna::test
