/*
 * Drives the app's storage calls on a simulated phone and checks what reaches the SQLite file and
 * the data folder. Results are read back in two ways: through the app's own calls, and through
 * `sql`, which opens a second connection to the same file. A restart keeps the data folder, so
 * whatever a test wrote, dropped or damaged before it is what the next start has to cope with.
 * Failing writes are provoked by a file size limit, a lock held by another connection, triggers
 * and broken statements.
 */
#include "shell/G.h"
#include "shell/Utils/FileMan.h"
#include "shell/store/SQLClass.h"
#include "shell/store/SqlConnection.h"
#include "tests/support/AppTest.h"
#include "tests/support/FullDisk.h"

#include <filesystem>

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Store : public AppTest {
protected:
    // The text is bound to the `?` and never becomes part of the SQL, so a value such as `a'; --`
    // is stored as it stands.
    static SqlCompleteStatement insert(const char* text)
    {
        return {"insert into Calculations (calculation) values (?)", {text}};
    }
    Lines calculations() { return sql("select calculation from Calculations"); }
    Bytes databaseBytes() { return readFile(fileLocator(databasePath())).value(); }
};

TEST_F(Store, ANewDatabaseHasTheSchemaAndTheSevenSettings)
{
    EXPECT_THAT(
        sql("select sql from sqlite_master where name not like 'sqlite%' order by name"),
        ElementsAre(
            "CREATE TABLE `Calculations` (`id` INTEGER PRIMARY KEY AUTOINCREMENT,`calculation` TEXT)",
            "CREATE TABLE `ImageDimensions` (`id` INTEGER PRIMARY KEY AUTOINCREMENT,`description` TEXT,"
            "`elements` TEXT,`rotate` INTEGER NOT NULL DEFAULT 0)",
            "CREATE TABLE `Libraries` (`id` INTEGER PRIMARY KEY AUTOINCREMENT,`libtype` VARCHAR(50),`libval` "
            "TEXT)",
            "CREATE TABLE `Settings` (`param` CHAR(30) PRIMARY KEY,`type` CHAR(10),`value` TEXT)",
            "CREATE INDEX `idx_Libraries` ON `Libraries` (`libtype`)",
            "CREATE TABLE `version` (`num` INTEGER DEFAULT 0)"));
    // A second start must find its work done: still one version row, and seven settings rather
    // than fourteen.
    restart();
    EXPECT_THAT(sql("select * from version"), ElementsAre("1"));
    EXPECT_THAT(sql("select * from Settings"),
                ElementsAre("MetricSystem|int|0", "PrecisionMetric|int|0", "PrecisionImperial|int|0",
                            "DPI|number|150", "DefaultAlarm|int|0", "DefaultAlarmTime|number|0",
                            "shubler|int|0"));
}

TEST_F(Store, WhatAnInterruptedFirstStartLeftIsCompleted)
{
    // Leaves a half-built database: `Settings` exists without rows, two tables are gone and the
    // others are still there.
    sql("delete from Settings; drop table version; drop table Calculations");
    restart();
    EXPECT_TRUE(SQLClass::doInsertStatement(insert("kept")));
    EXPECT_THAT(sql("select count(*), (select num from version) from Settings"), ElementsAre("7|1"));

    // The phone goes off first, so that no running app works on the file while it is replaced.
    switchOff();
    // To SQLite an empty file is a valid database without tables, so the next start has to create
    // everything.
    ASSERT_TRUE(writeFile(databasePath(), ""));
    {
        // The limit holds for the start in this block only; the later restart has room again and
        // must succeed from the same file.
        const FullDisk full(5000);
        restart();
    }
    EXPECT_THAT(sql("select name from sqlite_master"), IsEmpty()) << "creation is all or nothing";
    restart();
    EXPECT_TRUE(G::saveSettings());
    EXPECT_FALSE(showsPhrase("CannotSave"));
}

TEST_F(Store, SettingsSurviveARestartAndOddRowsAreReadWithCare)
{
    G::setSettings("DPI", 403.25);
    G::setSettings("shubler", 1.9);
    // There is no row for `language` in the table, so this value lives in memory only and is gone
    // after the restart.
    G::setSettings("language", 1);
    ASSERT_TRUE(G::saveSettings());
    // Both values change but one is saved: after the restart `DefaultAlarm` is 4, while `DPI` is
    // back at the 403.25 saved earlier.
    G::setSettings("DefaultAlarm", 4);
    G::setSettings("DPI", 99);
    ASSERT_TRUE(SQLClass::saveSettingsSomePrivate("DefaultAlarm"));
    restart();
    EXPECT_EQ(G::getSettings("DPI"), 403.25);
    // The row has the type `int`, so 1.9 is cut to 1, not rounded to 2.
    EXPECT_EQ(G::getSettings("shubler"), 1);
    EXPECT_EQ(G::getSettings("DefaultAlarm"), 4);
    EXPECT_EQ(G::getSettings("language"), std::nullopt);

    // Every row gets 2.5 first, then `DPI` a text that is no number. A row of type `number` takes
    // the 2.5, while `DefaultAlarm`, an `int`, falls back to its default 0 rather than being cut
    // to 2.
    sql("update Settings set value='2.5'; update Settings set value='no json' where param='DPI';"
        "delete from Settings where param='shubler'; insert into Settings values ('other','int','1')");
    restart();
    EXPECT_EQ(G::getSettings("DPI"), 150);
    EXPECT_EQ(G::getSettings("DefaultAlarm"), 0);
    EXPECT_EQ(G::getSettings("DefaultAlarmTime"), 2.5);
    // Starting does not put the deleted row back; the next test shows that saving does.
    EXPECT_THAT(sql("select * from Settings where param='shubler'"), IsEmpty());
}

TEST_F(Store, ASettingWhoseRowIsMissingGetsItsRowBack)
{
    sql("delete from Settings where param in ('shubler','DefaultAlarm')");
    G::setSettings("shubler", 1);
    EXPECT_TRUE(G::saveSettings());
    G::setSettings("DefaultAlarm", 7);
    EXPECT_TRUE(SQLClass::saveSettingsSomePrivate("DefaultAlarm"));
    EXPECT_THAT(sql("select * from Settings where param in ('shubler','DefaultAlarm') order by param"),
                ElementsAre("DefaultAlarm|int|7", "shubler|int|1"));
    restart();
    EXPECT_EQ(G::getSettings("shubler"), 1);
    EXPECT_EQ(G::getSettings("DefaultAlarm"), 7);

    // `raise(ignore)` skips the row without an error, so both the update and the insert seem to
    // succeed. Only the number of changed rows tells that nothing was stored.
    sql("create trigger frozen before update on Settings begin select raise(ignore); end;"
        "create trigger closed before insert on Settings begin select raise(ignore); end");
    G::setSettings("DPI", 200);
    EXPECT_FALSE(G::saveSettings()) << "no row took the value";
    EXPECT_FALSE(SQLClass::saveSettingsSomePrivate("DPI"));
    EXPECT_TRUE(SQLClass::saveSettingsSomePrivate("language")) << "no such setting, nothing to write";
}

TEST_F(Store, AWriteThatFailsSaysSo)
{
    const SqlCompleteStatement broken{"insert into Nowhere values (1)"};
    // The statement in the middle fails and makes the whole result false, yet those before and
    // after it are kept, as rows 1 and 2.
    EXPECT_FALSE(SQLClass::doInsertStatements(std::array{insert("a'; --"), broken, insert("c")}));
    EXPECT_EQ(SQLClass::doInsertStatement(broken), std::nullopt);
    // Row 1 gets the id 9, then row 2 clashes with it. In SQLite `or fail` keeps the changes made
    // before the clash, so the ids 1 and 2 expected below show that the failed update was undone.
    EXPECT_FALSE(SQLClass::doUpdateStatement({"update or fail Calculations set id = 9"}))
        << "the second row clashes";
    EXPECT_THAT(sql("select * from Calculations"), ElementsAre("1|a'; --", "2|c"));

    SQLClass::getAllResults("delete from Calculations");
    EXPECT_TRUE(SQLClass::lastReadFailed()) << "a read changes nothing";
    // No dimension has the id 1. An empty result is not a failure, and this read clears the flag
    // that the one before it set.
    EXPECT_TRUE(SQLClass::getSingleDimension(1).empty());
    EXPECT_FALSE(SQLClass::lastReadFailed());

    {
        const FullDisk full;
        EXPECT_FALSE(SQLClass::doInsertStatements(std::array{insert("lost")}));
    }
    {
        // The second connection holds the exclusive lock until the block ends, so the insert has
        // to report failure instead of waiting for good.
        SqlConnection other(databasePath(), SqlConnection::Mode::Write);
        ASSERT_TRUE(other.run({"BEGIN EXCLUSIVE"}));
        EXPECT_FALSE(SQLClass::doInsertStatement(insert("lost")));
    }
    EXPECT_TRUE(SQLClass::doUpdateStatement({"delete from Calculations where id = 2"}));
    // Row 2 was the highest and is deleted, yet `AUTOINCREMENT` goes on to 3. The inserts that
    // failed have used up no number.
    EXPECT_EQ(SQLClass::doInsertStatement(insert("d")), 3) << "an id is never given twice";
    EXPECT_EQ(
        SQLClass::getAllResults("select * from Calculations where id = ?", {3}).at(0).text("calculation"),
        "d");
}

/// A read runs only what selects: nothing that leaves a transaction open, turns the syncs off or opens
/// another file on the kept connection.
TEST_F(Store, AReadSelectsAndDoesNothingElse)
{
    ASSERT_TRUE(SQLClass::doInsertStatement(insert("kept")));
    const std::string other = pathOf("storage/other.db");
    for (const std::string& statement :
         std::vector<std::string>{"BEGIN", "BEGIN IMMEDIATE", "COMMIT", "ROLLBACK", "SAVEPOINT inside",
                                  "RELEASE inside", "PRAGMA synchronous=OFF", "PRAGMA journal_mode=DELETE",
                                  "PRAGMA user_version=7", "ATTACH '" + other + "' AS other", "DETACH main",
                                  "insert into Calculations (calculation) values (1)",
                                  "create table Other (a)", "VACUUM", "ANALYZE", "REINDEX"}) {
        // An empty list alone could also mean that no row matched; the flag tells a refusal from
        // that.
        EXPECT_THAT(SQLClass::getAllResults(statement), IsEmpty()) << statement;
        EXPECT_TRUE(SQLClass::lastReadFailed()) << statement;
        EXPECT_TRUE(SQLClass::doInsertStatement(insert("after")))
            << "no transaction is left open by " << statement;
    }
    EXPECT_FALSE(std::filesystem::exists(other));
    EXPECT_EQ(sql("pragma user_version"), Lines{"0"});
    // A query that starts with `with` is still a read. `n` yields 1, 2 and 3, and each pairs with
    // the single row `kept`, which makes 3; the `after` rows do not match.
    EXPECT_EQ(
        SQLClass::getAllResults("with recursive n(i) as (select 1 union all select i + 1 from n where i < 3) "
                                "select count(*) as c from n, Calculations where upper(calculation) = 'KEPT'")
            .at(0)
            .integer("c"),
        3);
}

TEST_F(Store, ADamagedDatabaseIsLeftUntouchedAndTheUserIsToldOnce)
{
    // Differs from the default 150, so reading 150 later proves that the defaults are in use.
    G::setSettings("DPI", 300);
    ASSERT_TRUE(G::saveSettings());
    Bytes torn = databaseBytes();
    // Overwrites the first 64 of the last 4096 bytes, which is SQLite's default page size. The
    // file's own header stays whole, unlike in the second case, where nothing of a database is
    // left.
    torn.replace(torn.size() - 4096, 64, 64, '\xEE');

    for (const Bytes& damaged : {torn, Bytes(5000, 'x')}) {
        switchOff();
        ASSERT_TRUE(writeFile(databasePath(), damaged));
        restart();
        ASSERT_TRUE(showsPhrase("CannotSave"));
        tapPhrase("OK");
        EXPECT_EQ(G::getSettings("DPI"), 150);
        EXPECT_FALSE(G::saveSettings());
        // The failed save above shows no second message.
        EXPECT_THAT(texts("Level5"), IsEmpty());
        EXPECT_TRUE(databaseBytes() == damaged);
    }
}

TEST_F(Store, ACompactionThatFailsIsNoObstacle)
{
    {
        // With no room at all the start cannot rewrite the database, but the data is whole, so the
        // user is not warned and later saves work.
        const FullDisk full;
        restart();
    }
    EXPECT_FALSE(showsPhrase("CannotSave"));
    EXPECT_TRUE(G::saveSettings());
}

using FileStore = AppTest;

TEST_F(FileStore, AFileIsReplacedWholeOrNotAtAll)
{
    EXPECT_EQ(FileMan::dimImagePath("dim_7"), std::nullopt);
    // The first content is longer than the second, so a file overwritten in place without being
    // cut would keep the tail of the old one.
    ASSERT_TRUE(FileMan::appStorageSaveFile("a long first photo", "dim_7.jpg", "dimensions"));
    ASSERT_TRUE(FileMan::appStorageSaveFile("photo", "dim_7.jpg", "dimensions"));
    // Both sizes exceed the room of 50 bytes. A small content may sit in a buffer and fail only
    // when that is flushed, a large one fails while it is written.
    for (const std::size_t size : {100U, 100'000U}) {
        const FullDisk full(50);
        EXPECT_FALSE(FileMan::appStorageSaveFile(Bytes(size, 'x'), "dim_7.jpg", "dimensions"));
    }
    EXPECT_EQ(FileMan::dimImagePath("dim_7"), "file:///" + pathOf("storage/dimensions/dim_7.jpg"));
    EXPECT_EQ(readFile(FileMan::dimImagePath("dim_7").value()), "photo");

    EXPECT_TRUE(FileMan::appStorageFileDelete("dim_7.jpg", "dimensions"));
    EXPECT_TRUE(FileMan::appStorageFileDelete("dimensions"));
    // `is_empty` throws for a path that does not exist, so this also shows that the folder itself
    // is still there.
    EXPECT_TRUE(std::filesystem::is_empty(pathOf("storage/dimensions")));
}

TEST_F(FileStore, TheTemporaryPictureLiesAmongTheDocuments)
{
    // Until a picture is saved, the path leads to the one that comes with the app.
    EXPECT_EQ(FileMan::documentReadFilePath("temp", "", "jpg"), "app:/assets/temp.jpg");
    ASSERT_TRUE(FileMan::documentSaveFile("photo", "temp"));
    // The saved file bears the bare name, although the extension `jpg` is asked for.
    EXPECT_EQ(FileMan::documentReadFilePath("temp", "", "jpg"),
              "file:///" + pathOf("documents/PlorvexToolbox/temp"));
}

} // namespace
} // namespace tindrel
