/*
 * Tests the save store from the first start to its failures, and the error screen that then covers
 * the game. Failures are provoked from outside, through the fake files' free space, a blocked
 * journal or an overwritten database. The tests then read the screen's message, probe what lies on
 * top with hitTest() and restart the game to see what was really stored.
 */
#include "harness/Harness.h"
#include "runtime/display/TextField.h"

#include <QDir>
#include <QFile>

#include <gmock/gmock.h>

namespace tobuna::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

QByteArray storedFile(const Harness& game, const QString& name) {
    QFile file(game.files.storagePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string errorMessage(Harness& game) {
    return game.shown<TextField>("DbErrorScreen.message").text().toStdString();
}

TEST(StartUp, FirstRunValuesAreWrittenOnceAndBackedUp) {
    Harness game;
    game.start();
    EXPECT_EQ(storedFile(game, "vimuDB_BACKUP.db"), storedFile(game, "vimuDB.db"));
    // This value has to outlive the restart: the zero gain at the end of the test comes from it.
    game.saved().set(keys::soundNg, 1);
    game.main().so.flush();

    game.restart();
    for (const IntKey& key :
         {keys::ini, keys::op, keys::ed, keys::review, keys::clearStageNum, keys::curStageNo}) {
        EXPECT_TRUE(game.saved().has(key)) << key.name;
    }
    game.main().soundMaster.playSE("J1Sound");
    EXPECT_EQ(game.audio().sounding("J1Sound")->gain(), 0);
}

TEST(StartUp, AStoreErrorCoversTheGameForGood) {
    Harness game(DeviceInfo::of(DeviceProfile::Ios, {1536, 2048}));
    // One byte under fifty million is already too little, and the message shows the figure with
    // separators.
    game.files.freeBytes = 49'999'999;
    game.start();
    game.goTo(SceneId::TitleScene);

    EXPECT_THAT(errorMessage(game), HasSubstr("残容量：49,999,999 byte"));
    EXPECT_FALSE(game.isShown("DbErrorScreen.button"));
    // At a height of 1120 this 1536 by 2048 screen is 840 wide, which leaves 100 units on either
    // side of a 640 wide stage. The outer points lie one unit inside those edges.
    for (const QPointF point : {QPointF(-99, 1), QPointF(320, 840), QPointF(739, 1119)}) {
        EXPECT_EQ(game.stage().hitTest(point), &game.shown("DbErrorScreen"));
    }
}

TEST(StartUp, NeitherTheCurtainNorAnAdPageEverHidesAStoreError) {
    Harness game;
    game.files.freeBytes = 0;
    game.webViews().serve(FakeWebViews::FULL_SCREEN);
    game.webViews().serve(FakeWebViews::FOOTER);
    // Installed before start() so that the frames of the start-up are checked too. A failed ASSERT
    // leaves only this lambda, and the game goes on.
    game.afterFrame = [&] {
        ASSERT_EQ(game.stage().hitTest({320, 560}), &game.shown("DbErrorScreen"));
        ASSERT_THAT(game.webViews().shownPaths(), IsEmpty());
    };
    game.start();
    game.goTo(SceneId::PlayScene);
}

TEST(StartUp, AnAdPageMakesWayForAStoreError) {
    Harness game;
    game.webViews().serve(FakeWebViews::FULL_SCREEN);
    game.start();
    ASSERT_THAT(game.webViews().shownPaths(), testing::Contains(FakeWebViews::FULL_SCREEN));

    // SQLite cannot write while a folder has the name of its journal.
    ASSERT_TRUE(QDir().mkdir(game.files.storagePath("vimuDB.db-journal")));
    // The folder may only appear after the start, when the store has opened normally and the ad
    // page is up. The flush then forces the write that fails.
    game.saved().set(keys::soundNg, 1);
    game.main().so.flush();
    EXPECT_THAT(errorMessage(game), HasSubstr("データの書き込みに失敗しました。"));
    EXPECT_THAT(game.webViews().shownPaths(), IsEmpty());
}

TEST(StartUp, TheErrorScreensButtonBringsBackTheBackup) {
    Harness game;
    game.saveProgress(6);
    {
        QFile data(game.files.storagePath("vimuDB.db"));
        ASSERT_TRUE(data.open(QIODevice::WriteOnly));
        data.write(QByteArray(4096, 'x'));
        data.flush();
        // The flush above has to come first, because bytes written out on closing would set the
        // modification time anew.
        data.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    }
    game.start();
    EXPECT_THAT(errorMessage(game), HasSubstr("セーブデータの読み込みに失敗しました。\n"));

    game.tap("DbErrorScreen.button");
    EXPECT_THAT(errorMessage(game), HasSubstr("復旧に成功しました"));
    game.restart();
    EXPECT_FALSE(game.isShown("DbErrorScreen"));
    // The damaged file holds nothing but the letter x, so these stars can only come from the
    // backup.
    EXPECT_EQ(game.saved().get(keys::starNum), 18);
}

} // namespace
} // namespace tobuna::test
