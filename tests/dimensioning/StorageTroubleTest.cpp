#include "dimensioning/storage/PictureSwap.h"
#include "runtime/files/Files.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Utils/Texts.h"
#include "shell/store/SqlConnection.h"
#include "tests/dimensioning/DimensioningTest.h"
#include "tests/support/FullDisk.h"

#include <filesystem>

namespace tindrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// Begins on the list, with one saved project of one line.
class StorageTrouble : public DimensioningTest {
protected:
    void SetUp() override
    {
        DimensioningTest::SetUp();
        openProject(R"([{"x1":200,"y1":500,"x2":600,"y2":500,"textSize":30,"textDesc":"2 m"}])");
        save();
        files_ = storedFiles();
        rows_ = rows();
    }

    Lines rows() { return sql("select * from ImageDimensions"); }
    Bytes database() { return readFile(fileLocator(databasePath())).value(); }

    /// Another program's hold on the database, for as long as the connection lives.
    SqlConnection lock(std::string kind)
    {
        SqlConnection other(databasePath(), SqlConnection::Mode::Write);
        EXPECT_TRUE(other.run({"BEGIN " + kind}) && other.run({"select * from ImageDimensions"}));
        return other;
    }

    void expectMessage(std::string_view phrase)
    {
        EXPECT_THAT(texts("Level5"), ElementsAre(getLang(phrase), "OK"));
        EXPECT_FALSE(isBusy());
        EXPECT_TRUE(storedFiles() == files_);
        choose("OK");
    }

    void drawALine()
    {
        press("lineTool");
        draw({{100, 100}, {500, 100}});
    }

    void deleteProject()
    {
        press("trashcan");
        choose("Yes");
    }

    void expectSharingWorks()
    {
        press("share");
        EXPECT_THAT(log(), Contains("share New project 960 720"));
    }

    /// From the list, with a database that can be read but not written. It ends in the editor, with a line
    /// that is still to be saved.
    void expectEveryWriteToFail()
    {
        import(photo());
        expectMessage("ErrorImportingImage");
        deleteProject();
        expectMessage("ErrorDeletingProject");
        expectSharingWorks();

        press("pen");
        EXPECT_TRUE(shows("2 m"));
        drawALine();
        save();
        expectMessage("ErrorSavingProject");
    }

    void expectTheSaveToSucceedNow()
    {
        EXPECT_EQ(rows(), rows_);
        save();
        EXPECT_EQ(storedElements().size(), 2U);
    }

    std::map<std::string, Bytes> files_;
    Lines rows_;
};

TEST_F(StorageTrouble, AFullDiskLosesNothing)
{
    {
        const FullDisk disk;
        expectEveryWriteToFail();
    }
    expectTheSaveToSucceedNow();
}

TEST_F(StorageTrouble, ADatabaseThatAnotherProgramIsReadingLosesNothing)
{
    // Each write gets as far as its commit.
    {
        const SqlConnection other = lock("DEFERRED");
        expectEveryWriteToFail();
    }
    expectTheSaveToSucceedNow();
}

TEST_F(StorageTrouble, ADatabaseLockedEvenForReadingLosesNothing)
{
    SqlConnection other = lock("EXCLUSIVE");
    expectSharingWorks();
    press("pen");
    expectMessage("ErrorReadingProject");
    phone().back();
    expectMessage("ErrorReadingProjects");

    other = {};
    phone().back();
    choose("Dimensioning");
    press("pen");
    drawALine();
    other = lock("EXCLUSIVE");
    save();
    expectMessage("ErrorSavingProject");

    other = {};
    expectTheSaveToSucceedNow();
}

/// A file that another program puts in the place of the database is checked as at the start, before
/// anything is written to it: a damaged one is only read.
TEST_F(StorageTrouble, ADatabaseDamagedWhileTheAppRunsIsNotWrittenTo)
{
    const Bytes garbage(database().size(), 'x');
    ASSERT_TRUE(writeFile(databasePath(), garbage));
    import(photo());
    expectMessage("CannotSave");
    deleteProject();
    expectMessage("CannotSave");
    EXPECT_FALSE(G::saveSettings());
    press("pen");
    expectMessage("ErrorReadingProject");
    EXPECT_TRUE(database() == garbage);
}

/// A database taken away while the app runs is waited for, not made anew, and opened again once it is back.
TEST_F(StorageTrouble, ADatabaseTakenAwayAndPutBackIsOpenedAgain)
{
    const std::string away = pathOf("storage/away.db");
    ASSERT_TRUE(renameFile(databasePath(), away));
    press("pen");
    expectMessage("ErrorReadingProject");
    phone().back();
    expectMessage("ErrorReadingProjects");
    EXPECT_FALSE(G::saveSettings());
    EXPECT_FALSE(isFile(databasePath()));

    ASSERT_TRUE(renameFile(away, databasePath()));
    phone().back();
    choose("Dimensioning");
    press("pen");
    drawALine();
    expectTheSaveToSucceedNow();
}

/// The very first start, on a disk without room, makes no database that can be used; once there is room,
/// the same run makes it, lists and imports.
TEST_F(StorageTrouble, AFirstStartOnAFullDiskWorksOnceThereIsRoom)
{
    switchOff();
    std::filesystem::remove_all(pathOf("storage"));
    {
        const FullDisk full;
        openList();
        EXPECT_TRUE(showsPhrase("ErrorReadingProjects"));
        choose("OK");
        import(photo());
        EXPECT_TRUE(showsPhrase("ErrorImportingImage"));
        choose("OK");
    }
    phone().back();
    choose("Dimensioning");
    EXPECT_FALSE(showsPhrase("ErrorReadingProjects"));
    import(photo());
    EXPECT_TRUE(inEditor());
    EXPECT_EQ(sql("select id from ImageDimensions").size(), 1U);
    EXPECT_TRUE(G::saveSettings());
}

TEST_F(StorageTrouble, WhatADamagedDatabaseStillHoldsCanBeSeenAndSharedButNotChanged)
{
    const auto pageSize = std::stoul(sql("pragma page_size").at(0));
    const auto page = std::stoul(sql("select rootpage from sqlite_master where name='version'").at(0));
    const Bytes torn = database().replace((page - 1) * pageSize, pageSize, pageSize, 'x');
    ASSERT_TRUE(writeFile(databasePath(), torn));
    restart();
    expectMessage("CannotSave");

    choose("Dimensioning");
    import(photo());
    expectMessage("CannotSave");
    deleteProject();
    expectMessage("CannotSave");
    expectSharingWorks();

    press("pen");
    expectMessage("CannotSave");
    EXPECT_TRUE(shows("2 m"));
    drawALine();
    save();
    expectMessage("CannotSave");
    EXPECT_TRUE(database() == torn);
}

TEST_F(StorageTrouble, PicturesThatOutliveTheirDatabaseAreNotOverwritten)
{
    ASSERT_TRUE(writeFile(databasePath(), ""));
    openList();
    import(photo({80, 60}));
    EXPECT_THAT(rows(), ElementsAre("2|New project|[]|0"));
    EXPECT_THAT(storedFiles(), IsSupersetOf(files_));
}

TEST_F(StorageTrouble, ACutOffAnnotatedPictureIsNotSharedAndASaveRenewsIt)
{
    Bytes& annotated = files_.at("dim_complete_1.jpg");
    annotated.resize(annotated.size() / 2);
    ASSERT_TRUE(writeFile(pathOf("storage/dimensions/dim_complete_1.jpg"), annotated));
    press("share");
    EXPECT_TRUE(showsPhrase("ErrorSharingProject"));
    EXPECT_FALSE(hardware().sharedPicture);

    wait(5s);
    press("pen");
    save();
    expectSharingWorks();
}

TEST_F(StorageTrouble, ACutOffPhotoCostsNeitherTheMarksNorTheAnnotatedPicture)
{
    Bytes& cutOff = files_.at("dim_1.jpg");
    cutOff.resize(cutOff.size() / 2);
    ASSERT_TRUE(writeFile(pathOf("storage/dimensions/dim_1.jpg"), cutOff));
    press("pen");
    expectMessage("An error occured while reading image");
    save();
    expectMessage("ErrorSavingWithoutImage");
    EXPECT_EQ(rows(), rows_);

    phone().back();
    expectSharingWorks();
    deleteProject();
    EXPECT_THAT(storedFiles(), testing::IsEmpty());
}

/// What an import, a save or a delete leaves when it is cut short is settled at the next start, each picture
/// the way that the row of its project tells; and no leftover stands in the way of a save.
TEST_F(StorageTrouble, WhatAnUnfinishedWriteLeftIsSettledAtTheStartAndBlocksNothing)
{
    const auto leave = [&](std::string_view name, std::string_view bytes) {
        ASSERT_TRUE(writeFile(pathOf(concat("storage/dimensions/", name)), bytes));
    };
    const std::string stored = tagOf({.id = 1,
                                      .description = sql("select description from ImageDimensions").at(0),
                                      .elements = sql("select elements from ImageDimensions").at(0)});
    const std::string other = tagOf({.id = 1, .description = "another", .elements = "[]"});
    ASSERT_TRUE(deleteFile(pathOf("storage/dimensions/dim_1_p.jpg")));

    // The row holds the values of the first, which is put in its place; the second is of a write that never
    // reached its row. The set-aside thumbnail has a free place to go back to, the set-aside photo does not.
    leave(concat("dim_complete_1.jpg.", stored, ".new"), "the new annotated picture");
    leave(concat("dim_complete_1.jpg.", other, ".new"), "a picture of a write that failed");
    leave("dim_1_p.jpg.gone", files_.at("dim_1_p.jpg"));
    leave("dim_1.jpg.gone", "an older photo");
    // Project 2 has no row: whatever was to be its pictures goes.
    leave(concat("dim_2.jpg.", other, ".new"), "a photo of an import that failed");
    leave("dim_complete_2.jpg.gone", "a picture of a project deleted");
    // Only scratch names of the app's own go from the documents: a file of the user's stays.
    ASSERT_TRUE(writeFile(pathOf("documents/PlorvexToolbox/.tindrel-scratch-aB3dE6gH9j"), "half a photo"));
    ASSERT_TRUE(writeFile(pathOf("documents/PlorvexToolbox/temp.part"), "the user's"));
    ASSERT_TRUE(writeFile(pathOf("documents/PlorvexToolbox/.tindrel-scratch-mine"), "the user's too"));
    restart();

    auto settled = files_;
    settled["dim_complete_1.jpg"] = "the new annotated picture";
    EXPECT_TRUE(storedFiles() == settled);
    EXPECT_EQ(rows(), rows_);
    for (const std::string_view name : {".tindrel-scratch-aB3dE6gH9j", "temp.part", ".tindrel-scratch-mine"})
        EXPECT_EQ(isFile(pathOf(concat("documents/PlorvexToolbox/", name))), !name.ends_with("9j")) << name;

    // Leftovers that come after the start, of every kind and of the very save to come, do not stop it.
    leave(concat("dim_complete_1.jpg.", other, ".new"), "a picture of a write that failed");
    leave("dim_complete_1.jpg.gone", "an older picture");
    ASSERT_TRUE(makeFolder(pathOf("storage/dimensions/dim_1_p.jpg.gone")));
    openList();
    press("pen");
    drawALine();
    const auto drawn = storedElements().size() + 1;
    save();
    EXPECT_FALSE(inEditor());
    EXPECT_EQ(storedElements().size(), drawn);
}

} // namespace
} // namespace tindrel
