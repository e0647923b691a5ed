/*
 * Tests how the store starts and recovers when space runs out or its files are missing, empty or
 * damaged, and when it renews the backup. Most recovery cases build a sound game with
 * startWithBackedUpGame(), spoil files, restart, and then check the stars, the messages and the
 * rows. Whether a backup is used silently or offered with a button depends on the modification
 * times of the two files, so dateFiles() has to follow the last write to either.
 */
#include "StoreTest.h"

namespace tobuna::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

const QString STEPS_ONE_AND_TWO =
    "<br>下記の手順を実施して下さい。<br><br> 【手順その１】<br>アプリを再起動してください。<br>"
    "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>端末の電源を再起動し、"
    "アプリを起動してください。<br>";

class StoreRecovery : public StoreTest {
protected:
    /// The file as garbage, cut short, and with an index that no longer matches a table that still reads.
    static std::vector<QByteArray> damagedFormsOf(const QString& path) {
        const QByteArray sound = bytesOf(path);
        QByteArray badIndex = sound;
        // Changing one letter of the key leaves the page structure intact, so only a check of the
        // index against the table finds the damage. The file must hold a starNum row, or
        // lastIndexOf returns -1.
        badIndex[sound.lastIndexOf("starNum")] = 'X';
        // The damaged index has to stay last, because one case picks it with back().
        return {QByteArray(5000, 'x'), sound.left(sound.size() / 2), badIndex};
    }

    // A positive number makes the backup the older file. setModified opens with ReadWrite, which
    // creates a missing file, so don't call this where a file is meant to be absent.
    void dateFiles(int dataSecondsAfterBackup) {
        setModified(backupFile, backupTime);
        setModified(dataFile, backupTime.addSecs(dataSecondsAfterBackup));
    }

    void pressButton() {
        // Copied first, because the action can report an error and so grow the vector that holds
        // the original while it is still running.
        const auto action = errors.at(0).action;
        action();
    }
};

TEST_F(StoreRecovery, NeedsFiftyMillionFreeBytes) {
    files.freeBytes = 49'999'999;
    restart();
    saveStars(1);
    EXPECT_THAT(messages(), ElementsAre("空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>"
                                        "残容量：49,999,999 byte"));
    // Not even an empty database may be created when space is short, despite the save above.
    EXPECT_THAT(storedFiles(), IsEmpty());

    files.freeBytes = 50'000'000;
    restart();
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StoreRecovery, NeedsASoundMasterButTheDesktopBuildMakesItsOwn) {
    const QTemporaryDir install;
    files.install = install.path();
    restart();
    EXPECT_THAT(messages(), ElementsAre("マスターデータが存在しません"));

    device = DeviceInfo::of(DeviceProfile::Desktop);
    restart();
    EXPECT_THAT(errors, IsEmpty());

    // Closes the store before its data file is overwritten.
    so.reset();
    overwrite(install.filePath("vimuDB_Master.db"), QByteArray(5000, 'x'));
    overwrite(dataFile, QByteArray(5000, 'x'));
    restart();
    ASSERT_THAT(messages(), ElementsAre("<br> エラーコード：3　マスターデータの読み込みに失敗しました。" +
                                        STEPS_ONE_AND_TWO));
    // With the master unreadable there is no recovery to offer, so the error carries no action.
    EXPECT_FALSE(errors[0].action);
}

TEST_F(StoreRecovery, TheBackupFollowsWritesAndNothingElse) {
    restart();
    EXPECT_THAT(storedFiles(), ElementsAre("vimuDB.db", "vimuDB_BACKUP.db"));
    saveStars(1);
    so->backupEXE();
    EXPECT_EQ(bytesOf(backupFile), bytesOf(dataFile));

    // Gives the backup a known old date, which any rewrite would replace. Saving 1 again changes
    // nothing, so the date must stay.
    setModified(backupFile, backupTime);
    saveStars(1);
    so->backupEXE();
    EXPECT_EQ(QFileInfo(backupFile).lastModified(), backupTime);

    saveStars(2);
    so->backupEXE();
    EXPECT_THAT(rowsOf(backupFile), ElementsAre("starNum|2|P"));
}

TEST_F(StoreRecovery, ADataFileDamagedDuringPlayNeverReplacesTheBackup) {
    // The damaged bytes are derived from a sound data file with a starNum row, so one has to exist
    // before the loop begins.
    startWithBackedUpGame();
    for (const QByteArray& damaged : {damagedFormsOf(dataFile).back(), QByteArray()}) {
        startWithBackedUpGame();
        restart();
        // Saving 8 gives backupEXE something new to copy, so the backup keeps 7 only because the
        // data file is found damaged.
        saveStars(8);
        overwrite(dataFile, damaged);
        so->backupEXE();
        EXPECT_THAT(rowsOf(backupFile), ElementsAre("starNum|7|P"));
    }
}

TEST_F(StoreRecovery, AMissingOrEmptyDataFileIsBroughtBack) {
    // Each entry loses the progress in its own way: no file, an empty file, no rows, no table. The
    // backup is left as it was.
    const std::function<void()> losses[] = {
        [&] { QFile::remove(dataFile); },
        [&] { overwrite(dataFile, {}); },
        [&] { sql(dataFile, "delete from etc_data_vimu"); },
        [&] { sql(dataFile, "drop table etc_data_vimu"); },
    };
    for (const auto& lose : losses) {
        startWithBackedUpGame();
        lose();
        restart();
        EXPECT_EQ(stars(), 7);
        EXPECT_THAT(errors, IsEmpty());
    }
}

TEST_F(StoreRecovery, ADamagedDataFileIsReplacedSilentlyByABackupThatIsNotOlder) {
    startWithBackedUpGame();
    for (const QByteArray& damaged : damagedFormsOf(dataFile)) {
        startWithBackedUpGame();
        overwrite(dataFile, damaged);
        // Equal times count as not older, so no question is asked. Saving 8 afterwards shows that
        // the replaced file accepts writes.
        dateFiles(0);
        restart();
        EXPECT_EQ(stars(), 7);
        saveStars(8);
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_THAT(rowsOf(dataFile), ElementsAre("starNum|8|P"));
    }
}

TEST_F(StoreRecovery, AnOlderBackupIsOfferedWithItsDateAndRestoredOnce) {
    startWithBackedUpGame();
    overwrite(dataFile, QByteArray(5000, 'x'));
    // One second is enough to make the backup older. The message gives its time of 09:04:07
    // without leading zeros.
    dateFiles(1);
    restart();
    ASSERT_THAT(
        messages(),
        ElementsAre("<br> エラーコード：1　\tセーブデータの読み込みに失敗しました。" + STEPS_ONE_AND_TWO +
                    "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
                    "バックアップデータを使用します。<br>バックアップデータを使用するボタンを押してください。"
                    "<br>バックアップは  【2024年3月5日 9時4分7秒】 までのデータになります。"
                    "以降のデータは消失します。<br><br>※ボタンを押した後は、<br>"
                    "画面が切り替わるまでしばらくお待ちください。"));
    EXPECT_EQ(errors[0].buttonLabel, "バックアップデータを使う");

    // SQLite can play a leftover journal back into the database beside it, so the restore has to
    // remove this one, as the file list below checks.
    overwrite(dataFile + "-journal", "of the old file");
    pressButton();
    // The second press must do nothing, and the save of 0 must not reach the restored file: one
    // success message appears, and 7 stars are there after the restart.
    pressButton();
    saveStars(0);
    EXPECT_THAT(messages().mid(1),
                ElementsAre("バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。"));
    EXPECT_THAT(storedFiles(), ElementsAre("vimuDB.db", "vimuDB_BACKUP.db"));
    restart();
    EXPECT_EQ(stars(), 7);
}

TEST_F(StoreRecovery, ADamagedOrMissingBackupIsNeverRestored) {
    const QByteArray garbage(5000, 'y');
    const auto expectNoRestore = [&] {
        restart();
        pressButton();
        EXPECT_THAT(messages().mid(1), ElementsAre("バックアップデータから復旧できませんでした。"));
        EXPECT_EQ(bytesOf(dataFile), garbage);
    };
    startWithBackedUpGame();
    overwrite(dataFile, garbage);
    // The damaged forms are all made before the loop body first runs, while the backup is still
    // sound.
    for (const QByteArray& damaged : damagedFormsOf(backupFile)) {
        overwrite(backupFile, damaged);
        // With equal times a sound backup would be restored silently. A damaged one leads to the
        // button, and pressing it must leave the data file byte for byte the same.
        dateFiles(0);
        expectNoRestore();
    }
    QFile::remove(backupFile);
    expectNoRestore();
}

} // namespace
} // namespace tobuna::test
