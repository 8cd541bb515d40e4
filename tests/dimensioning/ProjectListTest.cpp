/*
 * Drives the app through its screens as a user would, to test how photos become projects and how
 * the list shows, opens, shares and deletes them. A test gets its photo either with import() or in
 * two steps, startImport() and answerPicker(), which leaves room to go elsewhere in between.
 * Results are read back from the database, the stored pictures, the log and the texts on the
 * screen.
 */
#include "shell/Lang/Lang.h"
#include "tests/dimensioning/DimensioningTest.h"
#include "tests/support/Exif.h"
#include "tests/support/FullDisk.h"

namespace tindrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using Outcome = PickAnswer::Outcome;

class Import : public DimensioningTest {
protected:
    /// The import has ended with that message, or with none, and has left nothing behind.
    void expectNoProject(std::string_view message)
    {
        // Level5 holds the dialog's message and its button, so an empty message checks that no
        // dialog was opened. A dialog is closed at the end, because some tests go on to another
        // import from the same list.
        EXPECT_EQ(texts("Level5"), message.empty() ? Lines{} : (Lines{getLang(message), "OK"}));
        EXPECT_FALSE(isBusy());
        EXPECT_THAT(sql("select id from ImageDimensions"), IsEmpty());
        EXPECT_THAT(storedFiles(), IsEmpty());
        if (!message.empty())
            choose("OK");
    }
};

using ProjectList = DimensioningTest;

TEST_F(Import, StoresARowAndThreePicturesAndOpensTheEditor)
{
    import(photo({400, 300}));
    EXPECT_TRUE(inEditor());
    EXPECT_FALSE(isBusy());
    EXPECT_THAT(log(), ElementsAre("screen-view karvo imgdimensions", "event image from gallery",
                                   "screen-view karvo imgdimensions_edit"));
    EXPECT_THAT(sql("select * from ImageDimensions"), ElementsAre("1|New project|[]|0"));
    EXPECT_FALSE(isFile(pathOf("documents/PlorvexToolbox/temp")));

    auto files = storedFiles();
    EXPECT_THAT(files, ElementsAre(Key("dim_1.jpg"), Key("dim_1_p.jpg"), Key("dim_complete_1.jpg")));
    // Without any marks yet, the annotated picture is byte for byte the imported one.
    EXPECT_EQ(files["dim_1.jpg"], files["dim_complete_1.jpg"]);

    const Picture thumbnail = storedPicture("dim_1_p.jpg");
    EXPECT_EQ(thumbnail.size(), (PixelSize{120, 120}));
    EXPECT_TRUE(isColor(thumbnail, 52, 52, blue));
    EXPECT_TRUE(isColor(thumbnail, 68, 52, grey));
    EXPECT_TRUE(isColor(thumbnail, 119, 119, grey));
}

TEST_F(Import, TurnsALibraryPhotoUprightAndNoOther)
{
    // The blue corner of the 80 x 60 photo is at the top left, and blueX, blueY is where it must
    // end up. Orientation 6 is a quarter turn clockwise, which gives 60 x 80 with blue at (50,
    // 10). The mirrored orientation 7 and the camera's photo keep their size and their blue at
    // (10, 10).
    const struct {
        const char* source;
        int orientation;
        PixelSize size;
        int blueX, blueY;
    } cases[]{
        {"library", 6, {60, 80}, 50, 10}, {"library", 8, {60, 80}, 10, 70}, {"library", 3, {80, 60}, 70, 50},
        {"camera", 6, {80, 60}, 10, 10},  {"library", 7, {80, 60}, 10, 10},
    };
    // Each import adds a project, so the cases are stored as dim_1 to dim_5 in their order.
    for (int id = 0; const auto& [source, orientation, size, blueX, blueY] : cases) {
        import(withOrientation(photo({80, 60}), orientation), source);
        const Picture stored = storedPicture("dim_" + std::to_string(++id) + ".jpg");
        EXPECT_EQ(stored.size(), size) << id;
        EXPECT_TRUE(isColor(stored, blueX, blueY, blue)) << id;
        phone().back();
    }
    EXPECT_THAT(log(), Contains("event image shoted").Times(1));
}

TEST_F(Import, ACancelOrARefusedPermissionEndsWithoutAWord)
{
    startImport();
    EXPECT_TRUE(isBusy());
    answerPicker({Outcome::Cancelled});
    expectNoProject("");

    hardware().permissionStatus = PermissionStatus::Denied;
    hardware().userGrants = false;
    startImport("camera");
    expectNoProject("");

    // Just the user's answer changes here: an earlier refusal must not keep a later attempt from
    // asking again.
    hardware().userGrants = true;
    import(photo(), "camera");
    EXPECT_TRUE(inEditor());
}

TEST_F(Import, SaysWhyThereIsNoPhoto)
{
    startImport("camera");
    answerPicker({Outcome::Failed});
    expectNoProject("CAMERA ERROR!");

    startImport();
    answerPicker({Outcome::Failed});
    expectNoProject("ErrorReadingImage");

    Bytes jpeg = photo();
    for (const Bytes& broken : {jpeg.substr(0, jpeg.size() / 2), Bytes("garbage"), Bytes()}) {
        import(broken);
        expectNoProject("ErrorReadingImage");
    }

    import(jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x2A\xF8\x2A\xF8")); // claims 11000 x 11000
    // The size in a JPEG's FF C0 segment starts 5 bytes after the marker's first byte, past
    // marker, length and precision. 0x2AF8 is 42 * 256 + 248 = 11000, for the height and the width
    // alike. The loop above has to come first, as it needs the unchanged photo.
    expectNoProject("ErrorImageTooLarge");
}

TEST_F(Import, WithoutACameraOrALibraryThereIsStillTheFilePicker)
{
    openList({.without = {"camera-screen", "library"}});
    startImport("camera");
    expectNoProject("CAMERA NOT SUPPORTED!");
    import(photo());
    EXPECT_TRUE(inEditor());
}

TEST_F(Import, AFailureMidwayLeavesNothingBehind)
{
    // A folder under the thumbnail's name keeps that picture from being written, so the import
    // fails partway through its three pictures.
    ASSERT_TRUE(makeFolder(pathOf("storage/dimensions/dim_1_p.jpg")));
    import(photo());
    expectNoProject("ErrorImportingImage");
    {
        const FullDisk disk;
        import(photo());
    }
    expectNoProject("ErrorImportingImage");

    // Here it is the row that fails, and the pictures must not outlive it.
    refuse("insert");
    import(photo());
    expectNoProject("ErrorImportingImage");
}

TEST_F(Import, APhotoThatArrivesAfterTheListWasLeftIsStillImported)
{
    startImport();
    phone().back();
    EXPECT_THAT(texts("Level3"), IsEmpty());
    answerPicker({Outcome::Picked, photo()});
    EXPECT_TRUE(inEditor());
}

TEST_F(Import, ALatePhotoDoesNotTakeThePlaceOfUnsavedWork)
{
    import(photo());
    phone().back();
    startImport();
    phone().back();
    choose("Dimensioning");
    press("pen");
    press("lineTool");
    draw({{100, 100}, {500, 100}});

    // The late photo becomes project 2 with a message instead of opening the editor, so the line
    // drawn in project 1 is still there to be saved.
    answerPicker({Outcome::Picked, photo()});
    EXPECT_TRUE(showsPhrase("ImageImported"));
    save();
    EXPECT_EQ(storedElements().size(), 1U);
    EXPECT_TRUE(showsNamed("dim_2"));

    startImport();
    phone().back();
    choose("Dimensioning");
    press("pen");
    press("titleTool");
    fillIn("Title", "half typed");
    answerPicker({Outcome::Picked, photo()});
    EXPECT_TRUE(shows("half typed"));
}

TEST_F(ProjectList, RowsStandOldestFirstAndGrowWithTheirTitles)
{
    // The first title holds markup and quotes, which must appear as they were typed.
    sql("insert into ImageDimensions (description) values ('<b>A</b> & \"B\"'), ('" + std::string(300, 'x') +
        "'), ('last')");
    openList();
    EXPECT_EQ(boxOf("<b>A</b> & \"B\"").y, 90);
    // A short title takes 210 - 90 = 120. The long one wraps, so the place of the row after it is
    // taken from its bottom edge.
    EXPECT_EQ(boxOf(std::string(300, 'x')).y, 210);
    EXPECT_EQ(boxOf("last").y, boxOf(std::string(300, 'x')).bottom());

    tap("last");
    EXPECT_TRUE(inEditor());
    EXPECT_TRUE(shows("last"));
}

TEST_F(ProjectList, ADeleteThatIsDeclinedOrFailsKeepsThePictures)
{
    import(photo());
    phone().back();
    const auto files = storedFiles();
    press("trashcan");
    choose("No");

    // Comparing names and bytes afterwards shows that a refused delete costs no picture.
    refuse("delete");
    press("trashcan");
    choose("Yes");
    EXPECT_TRUE(showsPhrase("ErrorDeletingProject"));
    EXPECT_TRUE(showsNamed("dim_1"));
    EXPECT_EQ(storedFiles(), files);
}

TEST_F(ProjectList, WhatCannotBeReadSaysSo)
{
    import(photo());
    phone().back();
    // Sharing reads the annotated picture, so damaging that one file is enough to make it fail.
    ASSERT_TRUE(writeFile(pathOf("storage/dimensions/dim_complete_1.jpg"), "garbage"));
    press("share");
    EXPECT_TRUE(showsPhrase("ErrorSharingProject"));
    EXPECT_FALSE(hardware().sharedPicture);

    phone().back();
    // With the table renamed, reading the projects fails, which must not look like an empty list.
    sql("alter table ImageDimensions rename to Away");
    choose("Dimensioning");
    EXPECT_TRUE(showsPhrase("ErrorReadingProjects"));
}

TEST_F(ProjectList, BothScreensHaveTheirHelp)
{
    press("?");
    EXPECT_TRUE(shows("Starting a project"));
    phone().back();
    import(photo());
    chooseFromMenu("Help");
    EXPECT_TRUE(shows("The main bar"));
}

} // namespace
} // namespace tindrel
