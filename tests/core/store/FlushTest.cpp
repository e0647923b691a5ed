/*
 * Tests what flush writes from memory to the SQLite data file and what a later start reads back.
 * Cases change so->data, flush, and then look at the rows through a separate connection or restart
 * the store on the same files. restart() has to run before so is used, since so is empty until
 * then, and it clears errors, so error checks cover the latest start alone.
 */
#include "StoreTest.h"

namespace tobuna::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using StoreFlush = StoreTest;

TEST_F(StoreFlush, AFirstRunLeavesExactlyThisTable) {
    SavedData& data = restart().data;
    // An absent ini reads as 0 although create stores 1 for it below, so a key's reading when
    // absent and its created value are separate.
    EXPECT_EQ(data.get(keys::ini), 0);
    data.create(keys::ini, keys::op, keys::ed, keys::review, keys::soundNg, keys::clearStageNum,
                keys::curStageNo, keys::challengeScores, keys::stPageStats, keys::curColNum, keys::maxColNum,
                keys::starNum, keys::curSelectPage, keys::stageStatuses, keys::stageStatusesSec,
                keys::stageStatusesHint);
    EXPECT_THAT(rowsOf(dataFile), IsEmpty());
    so->flush();

    // Every element ends in a newline, the last one too: zeros(2) gives "0\n0\n|VI", the value
    // column and then the type.
    const auto zeros = [](int count) { return QString("0\n").repeated(count) + "|VI"; };
    EXPECT_THAT(sql(dataFile, "select sql from sqlite_master where type = 'table'"),
                ElementsAre("CREATE TABLE etc_data_vimu (key  TEXT NOT NULL, value  TEXT, type  TEXT, "
                            "PRIMARY KEY (key ASC))"));
    EXPECT_THAT(rowsOf(dataFile),
                ElementsAre("challengeScores|" + zeros(10), "clearStageNum|0|P", "curColNum|0|P",
                            "curSelectPage|0|P", "curStageNo|1|P", "ed|0|P", "ini|1|P", "maxColNum|112|P",
                            "op|0|P", "review|0|P", "soundNg|0|P", "stPageStats|1\n" + zeros(12),
                            "stageStatuses|1\n1\n1\n1\n" + zeros(48), "stageStatusesHint|" + zeros(52),
                            "stageStatusesSec|" + zeros(52), "starNum|0|P"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(StoreFlush, FlushedValuesAloneSurviveARestart) {
    // The number is above the signed 32-bit maximum of 2,147,483,647, so it survives only if no
    // step narrows it to an int.
    restart().data.set(keys::lastAppData, 4'102'444'800);
    so->data.set(keys::compFlg1, true);
    so->data.set(keys::stageStatuses, 9, 5);
    so->flush();
    // Set after the last flush. Destroying the store in restart() must not write it.
    so->data.set(keys::starNum, 3);

    const SavedData& data = restart().data;
    EXPECT_EQ(data.get(keys::lastAppData), 4'102'444'800);
    EXPECT_TRUE(data.get(keys::compFlg1));
    EXPECT_EQ(data.get(keys::stageStatuses, 9), 5);
    EXPECT_FALSE(data.has(keys::starNum));
}

TEST_F(StoreFlush, OnlyChangedKeysAreWritten) {
    restart().data.create(keys::ini, keys::stageStatuses, keys::stPageStats);
    so->flush();
    sql(dataFile, "create table updates (key)");
    // The rows exist since the first flush, so a later write of a key fires this update trigger
    // and is logged.
    sql(dataFile, "create trigger note after update on etc_data_vimu "
                  "begin insert into updates values (new.key); end");

    // create already gave ini and the first stPageStats element the value 1, so only stageStatuses
    // changes, from 1 to 3. The second flush must find nothing left to write.
    restart().data.set(keys::ini, 1);
    so->data.set(keys::stPageStats, 0, 1);
    so->data.set(keys::stageStatuses, 0, 3);
    so->flush();
    so->flush();
    EXPECT_THAT(sql(dataFile, "select * from updates"), ElementsAre("stageStatuses"));
}

TEST_F(StoreFlush, NullDeletesTheRowAndTheKeyCanComeBack) {
    restart();
    saveStars(3);
    so->data.setValue("starNum", Scalar());
    so->flush();
    EXPECT_THAT(rowsOf(dataFile), IsEmpty());
    // Saves the same 3 as before the deletion, so the row returns only if the store no longer
    // counts it as written.
    saveStars(3);
    EXPECT_THAT(rowsOf(dataFile), ElementsAre("starNum|3|P"));
}

TEST_F(StoreFlush, OddRowsAreLeftAloneAndNeverStopProgressFromBeingSaved) {
    restart();
    sql(dataFile, "insert into etc_data_vimu values ('a', NULL, 'P'), ('b', 'x' || char(10), 'VN'), "
                  "('c', '?', NULL), ('curColNum', NULL, 'P'), ('op', '1', 'X'), ('starNum', '2', 'X')");

    // create fills curColNum, whose value is NULL, but leaves op with its unknown type X. An
    // explicit set, as for starNum, does replace such a row.
    restart().data.create(keys::op, keys::curColNum);
    saveStars(3);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(rowsOf(dataFile),
                ElementsAre("a|NULL|P", "b|x\n|VN", "c|?|NULL", "curColNum|0|P", "op|1|X", "starNum|3|P"));
}

TEST_F(StoreFlush, AnSqlErrorUndoesTheFlushAndEndsAllSaving) {
    restart();
    saveStars(1);
    // Inserted after the store loaded its rows, so the flush tries to insert soundNg again and
    // breaks the primary key. ini belongs to the same flush and must be undone with it.
    sql(dataFile, "insert into etc_data_vimu values ('soundNg', '1', 'P')");
    so->data.create(keys::ini, keys::soundNg);
    so->flush();
    EXPECT_THAT(messages(),
                ElementsAre("SQLエラー<br>-------------------<br><br>1555<br>constraint failed<br>"
                            "UNIQUE constraint failed: etc_data_vimu.key"));

    // With the conflicting row gone a new flush could succeed, so starNum staying 1 shows that
    // saving has ended. Memory still moves on to 2.
    sql(dataFile, "delete from etc_data_vimu where key = 'soundNg'");
    saveStars(2);
    so->backupEXE();
    EXPECT_EQ(stars(), 2);
    EXPECT_THAT(rowsOf(dataFile), ElementsAre("starNum|1|P"));
    EXPECT_EQ(bytesOf(backupFile).size(), 0);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(StoreFlush, ATableOfAnotherShapeIsAnSqlError) {
    // SQLite takes an empty file for an empty database, which lets the next line create the table
    // before the store does.
    overwrite(dataFile, {});
    sql(dataFile, "create table etc_data_vimu as select 'starNum' as key");
    restart();
    saveStars(1);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].message.startsWith("SQLエラー"));
}

} // namespace
} // namespace tobuna::test
