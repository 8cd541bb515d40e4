/*
 * Tests what a save writes, what it refuses to write and what is left after it fails. Most tests
 * open a project, change it, make one step of the save fail, and then compare the row, the stored
 * pictures and the editor with what was there before. Failures come from a full disk, a folder in
 * a picture's place, a refused update, scarce memory or an encoder that throws. Other tests check
 * that unreadable stored data is not overwritten, measure the work of a save with long texts, and
 * follow one project from import to deletion.
 */
#include "dimensioning/elements/ElementJson.h"
#include "runtime/core/Arithmetic.h"
#include "runtime/devices/Devices.h"
#include "runtime/files/PictureFiles.h"
#include "shell/Utils/Texts.h"
#include "tests/dimensioning/DimensioningTest.h"
#include "tests/support/Exif.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ScarceMemory.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace tindrel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Tests compare the stored text with this one byte for byte, and build longer arrays by cutting
// off its first and last character, so it must remain an array of one element with nothing around
// the brackets.
const std::string oneLine = R"([{"x1":200,"y1":500,"x2":600,"y2":500}])";
/// So wide that it shows in the thumbnail too, from (13, 81) to (80, 86).
const std::string oneWideLine = R"([{"x1":200,"y1":500,"x2":600,"y2":500,"lineWidth":30,"colorStyle":2}])";

/// Encodes as the built-in encoder does. It notes the sizes of the pictures, and whether it was ever given
/// two at once: each encoding waits a while for another to join it.
class MeetingEncoder : public ImageEncoder {
public:
    bool available() override { return true; }

    // Each call counts itself in underWay_ and waits up to five seconds for a second one. If the
    // app encoded one picture after the other, both calls would wait in vain and met_ would stay
    // false.
    std::optional<Bytes> encode(const Picture& picture, double quality) override
    {
        {
            // The wait releases the mutex, which is what lets the second call get in and raise the
            // count to 2. That call may finish before the first wakes up and sees the count, so
            // "|| met_" keeps the second's success even if the first times out.
            std::unique_lock lock(mutex_);
            sizes_.push_back(picture.size());
            ++underWay_;
            joined_.notify_all();
            // Time enough for a thumbnail to be made under the sanitizers.
            met_ = joined_.wait_for(lock, 5s, [this] { return underWay_ > 1; }) || met_;
        }
        // Encoding happens outside the lock, so that two calls can really overlap. The quality is
        // a fraction here and a percentage there: 0.9 becomes 90.
        auto bytes = encodeJpeg(picture, roundToInt(quality * 100));
        const std::scoped_lock lock(mutex_);
        --underWay_;
        return bytes;
    }

    bool met()
    {
        const std::scoped_lock lock(mutex_);
        return met_;
    }

    std::vector<PixelSize> sizes()
    {
        const std::scoped_lock lock(mutex_);
        return sizes_;
    }

private:
    // Guards the fields below, which are used by the encoding threads and by the test.
    std::mutex mutex_;
    std::condition_variable joined_;
    int underWay_ = 0;
    bool met_ = false;
    std::vector<PixelSize> sizes_;
};

/// The digits of an SQL blob x'…', through which a stored text may hold any byte, a NUL too.
std::string hexOf(std::string_view bytes)
{
    // Upper case, as SQLite's hex() writes it, because a test compares the two. The bytes are
    // taken as unsigned, since a negative char would index outside the digits: 0xFF gives 15 and
    // 15, so "FF".
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += {digits[byte / 16], digits[byte % 16]};
    return hex;
}

class Saving : public DimensioningTest {
protected:
    // Leaves the editor open with one finished line that has not been saved.
    void openAndDraw()
    {
        openProject();
        press("lineTool");
        draw({{100, 500}, {800, 500}});
        press("lineToolCheck");
    }

    /// Saves, which must fail with that message and leave both the editor and the stored pictures as they
    /// were.
    void expectFailedSave(std::string_view message)
    {
        // Taken right before the save, so that damage a test did to the pictures on purpose counts
        // as the state to be kept.
        const auto files = storedFiles();
        save();
        EXPECT_TRUE(showsPhrase(message));
        EXPECT_FALSE(isBusy());
        choose("OK");
        EXPECT_TRUE(inEditor());
        // Compared inside EXPECT_TRUE, so a mismatch does not print the bytes of whole pictures.
        EXPECT_TRUE(storedFiles() == files);
    }
};

TEST_F(Saving, AFailureChangesNothingAndCanBeTriedAgain)
{
    openAndDraw();
    const Rect view = boxOfNamed("photo");
    {
        // The disk is full just for this block, so the later attempts fail for their own reasons.
        const FullDisk disk(1000);
        expectFailedSave("ErrorSavingProject");
    }

    const std::string thumbnail = pathOf("storage/dimensions/dim_1_p.jpg");
    ASSERT_TRUE(deleteFile(thumbnail) && makeFolder(thumbnail));
    expectFailedSave("ErrorSavingProject");
    // The folder has to go again, or the last save could not put its thumbnail there.
    std::filesystem::remove(thumbnail);

    refuse("update");
    expectFailedSave("ErrorSavingProject");
    sql("drop trigger refusal");

    EXPECT_THAT(storedElements(), IsEmpty());
    EXPECT_EQ(boxOfNamed("photo"), view);
    // The question about unsaved changes shows that the failed saves did not mark the work as
    // saved. Answering No stays in the editor, for the save that succeeds.
    phone().back();
    EXPECT_TRUE(showsPhrase("DimensionsUnsaved"));
    choose("No");

    save();
    EXPECT_FALSE(inEditor());
    EXPECT_EQ(storedElements().size(), 1U);
}

TEST_F(Saving, EncodesTheAnnotatedPictureAndItsThumbnailSideBySide)
{
    openProject(oneWideLine);
    // Installed after the project is open and before the save, so the sizes noted are those of the
    // save's two pictures.
    auto& encoder = devices().imageEncoder.install<MeetingEncoder>();
    save();
    EXPECT_FALSE(inEditor());
    EXPECT_TRUE(encoder.met());
    EXPECT_THAT(encoder.sizes(), testing::UnorderedElementsAre(usualSize, PixelSize{120, 120}));
    // The line is 30 wide around y = 500, so it reaches from 485 to 515: 500 is on it and 530 is
    // beside it. In the thumbnail it lies between 81 and 86, so 83 is on it and 95 is not.
    EXPECT_TRUE(isColor(storedPicture("dim_complete_1.jpg"), 400, 500, red));
    EXPECT_TRUE(isColor(storedPicture("dim_complete_1.jpg"), 400, 530, grey));
    EXPECT_TRUE(isColor(storedPicture("dim_1_p.jpg"), 47, 83, red));
    EXPECT_TRUE(isColor(storedPicture("dim_1_p.jpg"), 47, 95, grey));
}

TEST_F(Saving, AFailureLeavesNoMarkOnThePhoto)
{
    openProject(oneWideLine);
    refuse("update");
    expectFailedSave("ErrorSavingProject");
    sql("drop trigger refusal");

    // Had the failed save painted the line on the photo held by the editor, it would still show at
    // (400, 500) after all elements are cleared.
    chooseFromMenu("ClearAllElements");
    choose("Yes");
    save();
    EXPECT_THAT(storedElements(), IsEmpty());
    EXPECT_TRUE(isColor(storedPicture("dim_complete_1.jpg"), 400, 500, grey));
}

/// Runs out of memory as it encodes a picture of that size.
class ExhaustedEncoder : public ImageEncoder {
public:
    explicit ExhaustedEncoder(PixelSize size) : size_(size) {}

    bool available() override { return true; }

    std::optional<Bytes> encode(const Picture& picture, double quality) override
    {
        // Throws instead of returning nothing, so the save has to cope with an exception from
        // whichever thread encodes this size.
        if (picture.size() == size_)
            throw std::bad_alloc();
        return encodeJpeg(picture, roundToInt(quality * 100));
    }

private:
    PixelSize size_;
};

TEST_F(Saving, RunningOutOfMemoryFailsCleanly)
{
    openProject(oneWideLine);
    {
        const ScarceMemory memory;
        expectFailedSave("ErrorSavingProject");
        // Makes sure that the memory really ran out, and that the save did not fail for some other
        // reason.
        EXPECT_TRUE(memory.ranOut());
    }
    // The picture itself is encoded on this thread, and its thumbnail on another.
    for (const PixelSize size : {usualSize, PixelSize{120, 120}}) {
        SCOPED_TRACE(size.width);
        devices().imageEncoder.install<ExhaustedEncoder>(size);
        expectFailedSave("ErrorSavingProject");
    }
    // No picture has an empty size, so this encoder does not throw and the next save can succeed.
    devices().imageEncoder.install<ExhaustedEncoder>(PixelSize{});

    chooseFromMenu("ClearAllElements");
    choose("Yes");
    save();
    EXPECT_THAT(storedElements(), IsEmpty());
    EXPECT_TRUE(isColor(storedPicture("dim_complete_1.jpg"), 400, 500, grey));
}

// An SQL update that matches no row is not an error, so the save has to notice by itself that
// nothing was written.
TEST_F(Saving, AProjectWhoseRowHasGoneIsNotReportedAsSaved)
{
    openAndDraw();
    sql("delete from ImageDimensions");
    expectFailedSave("ErrorSavingProject");
}

TEST_F(Saving, IsRefusedWhenThePhotoNeverLoaded)
{
    openProject(oneLine);
    phone().back();
    // The photo is damaged while the project is closed, so that opening it again has to read the
    // damaged file.
    ASSERT_TRUE(writeFile(pathOf("storage/dimensions/dim_1.jpg"), "garbage"));
    press("pen");
    EXPECT_TRUE(shows("An error occured while reading image"));
    choose("OK");

    press("rotate");
    expectFailedSave("ErrorSavingWithoutImage");
    EXPECT_THAT(sql("select elements from ImageDimensions"), ElementsAre(oneLine));
}

TEST_F(Saving, IsRefusedWhenTheRowCouldNotBeRead)
{
    openProject(oneLine);
    phone().back();
    sql("alter table ImageDimensions rename to Away");
    press("pen");
    EXPECT_TRUE(showsPhrase("ErrorReadingProject"));
    choose("OK");

    // The table is back before the save, so the row could be written. The save must be refused all
    // the same, because the editor never read what it would overwrite.
    sql("alter table Away rename to ImageDimensions");
    expectFailedSave("ErrorSavingWithoutImage");
    EXPECT_THAT(sql("select description, elements from ImageDimensions"),
                ElementsAre("New project|" + oneLine));
}

/// What was stored, and how it came to be unreadable.
struct StoredDamage {
    // Also the name of the test once other characters are replaced by "_", so it must stay unique:
    // "not UTF-8" becomes "not_UTF_8".
    std::string what;
    std::string stored;
};

// GoogleTest finds this by the argument's type and prints the short name in place of the stored
// text, which can be very long.
void PrintTo(const StoredDamage& damage, std::ostream* out)
{
    *out << damage.what;
}

std::vector<StoredDamage> damages()
{
    // Starts with one element and inserts mostElements more after the bracket, which makes one too
    // many.
    std::string tooMany = oneLine;
    for (std::size_t count = 0; count < mostElements; ++count)
        tooMany.insert(1, oneLine.substr(1, oneLine.size() - 2) + ',');
    // Blanks after an array are valid JSON, so the length, one byte over the limit, is what is
    // wrong with this text.
    std::string tooLong = oneLine;
    tooLong.resize(mostElementBytes + 1, ' ');
    return {
        {"cut off", oneLine.substr(0, 20)},
        {"no array", oneLine.substr(1, oneLine.size() - 2)},
        {"not UTF-8", "[{\"textDesc\":\"2\xFF m\"}]"},
        {"no element", "[1,2,3]"},
        {"nested deep", std::string(100'000, '[') + std::string(100'000, ']')},
        {"a number as a text", R"([{"x1":200,"y1":500,"x2":"600","y2":500}])"},
        {"a flag as a number", R"([{"x1":200,"y1":500,"x2":600,"y2":500,"textBack":1}])"},
        {"too many elements", tooMany},
        {"too long", tooLong},
        {"NUL at the end", oneLine + '\0'},
        {"NUL after the array", oneLine + '\0' + oneLine},
    };
}

class SavingDamaged : public Saving, public testing::WithParamInterface<StoredDamage> {};

TEST_P(SavingDamaged, IsRefusedWhenTheStoredElementsCannotBeRead)
{
    openProject(oneLine);
    phone().back();
    const std::string& stored = GetParam().stored;
    // Written as hex because the damaged texts hold NULs and bytes that are not UTF-8, which a
    // plain SQL literal could not carry. It is read back as hex below for the same reason.
    sql("update ImageDimensions set elements=cast(x'" + hexOf(stored) + "' as text)");
    press("pen");
    EXPECT_TRUE(showsPhrase("ErrorReadingElements"));
    choose("OK");

    // Drawing still works after the message, and it is the save that must protect the stored text,
    // which somebody may yet recover.
    press("lineTool");
    draw({{100, 500}, {800, 500}});
    expectFailedSave("ErrorSavingWithoutElements");
    EXPECT_THAT(sql("select hex(elements) from ImageDimensions"), ElementsAre(hexOf(stored)));
}

INSTANTIATE_TEST_SUITE_P(, SavingDamaged, testing::ValuesIn(damages()),
                         [](const testing::TestParamInfo<StoredDamage>& info) {
                             std::string name = info.param.what;
                             // GoogleTest wants letters, digits and underscores in a name. The
                             // character is taken as unsigned because isalnum is undefined for
                             // negative values.
                             std::ranges::replace_if(
                                 name, [](unsigned char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

TEST_F(Saving, WritesNoMoreMarksThanItCanReadBack)
{
    // Counts from 1, so this array has exactly mostElements elements and can still be opened. The
    // line drawn next is the one too many.
    std::string most = oneLine;
    for (std::size_t count = 1; count < mostElements; ++count)
        most.insert(1, oneLine.substr(1, oneLine.size() - 2) + ',');
    openProject(most);
    ASSERT_EQ(storedElements().size(), mostElements);
    press("lineTool");
    draw({{100, 500}, {800, 500}});
    expectFailedSave("ErrorSavingTooManyMarks");
    EXPECT_THAT(sql("select elements from ImageDimensions"), ElementsAre(most));
}

TEST_F(Saving, TheBackKeyMeanwhileLosesNothingAndAsksNothing)
{
    openAndDraw();
    // Taps the button itself, because the test has to act while the save is still running.
    tapNamed("checkTool");
    // The save must still be busy at the sixth press, after 5 * 105 = 525 ms, and be done after
    // 630 ms, with the list showing and no question about unsaved changes.
    for (int presses = 0; presses < 6; ++presses) {
        EXPECT_TRUE(isBusy());
        phone().back();
        wait(105ms);
    }
    EXPECT_THAT(texts("Level5"), IsEmpty());
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(showsNamed("dim_1"));
    EXPECT_EQ(storedElements().size(), 1U);
}

/// On the screen of the parameter.
class SavingOnScreen : public Saving, public testing::WithParamInterface<PixelSize> {
protected:
    // Replaces the inherited SetUp without calling it, so the list is opened once, on the screen
    // under test.
    void SetUp() override { openList({.screen = GetParam()}); }

    /// The processor time of a save, on all of the test's threads. Unlike the time on the clock, it does
    /// not pass while other programs have the processor, and two saves on one machine compare as they would
    /// on a faster one or a slower one.
    std::chrono::nanoseconds timedSave()
    {
        const auto start = processorTime();
        save();
        return processorTime() - start;
    }

private:
    // The clock counts the processor time of the whole process, so a thumbnail encoded on another
    // thread is included.
    static std::chrono::nanoseconds processorTime()
    {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return std::chrono::seconds{time.tv_sec} + std::chrono::nanoseconds{time.tv_nsec};
    }
};

TEST_P(SavingOnScreen, LongTextsTakeASaveAFewTimesTheWorkOfThePhotoAlone)
{
    openProject(oneWideLine);
    // Serves as the measure for the second save, so the limit does not depend on how fast the
    // machine is.
    const auto photoAlone = timedSave();
    ASSERT_FALSE(inEditor());

    // Forty callouts over the photo, whose texts of 10,000 bytes each wrap onto some 1,500 lines, at a size
    // that the glyph cache paints on either screen.
    std::string words;
    // The phrase has 27 characters: 371 rounds make 10,017, which are then cut to 10,000.
    while (words.size() < 10'000)
        words += "lorem ipsum dolor sit amet ";
    words.resize(10'000);
    std::string callouts;
    // Each callout starts 20 to the right of the one before, so x1 runs from 0 to 780 and the
    // callouts overlap heavily.
    for (int i = 0; i < 40; ++i) {
        const int x = 20 * i;
        callouts +=
            concat(i == 0 ? "[" : ",", R"({"tip":"text","x1":)", std::to_string(x), R"(,"y1":300,"x2":)",
                   std::to_string(x + 140), R"(,"y2":400,"textSize":80,"textDesc":")", words, R"("})");
    }
    sql("update ImageDimensions set elements='" + callouts + "]'");
    press("pen");
    ASSERT_TRUE(inEditor());
    // With the texts, a save takes some four times the work of the photo alone. Painting every line of them,
    // and asking Qt for the glyphs of each whole text at once, took over two thousand times as much.
    constexpr int mostTimesThePhotoAlone = 20;
    // The limit of 20 leaves about five times the usual work as room for variation, yet is far
    // below the cost of painting every line.
    EXPECT_LT(timedSave(), photoAlone * mostTimesThePhotoAlone);
    EXPECT_FALSE(inEditor());
    ASSERT_THAT(storedElements(), testing::SizeIs(40));
    EXPECT_EQ(storedElements()[39].textDesc, words);
}

INSTANTIATE_TEST_SUITE_P(, SavingOnScreen, testing::ValuesIn(bothScreens), screenName);

using Journey = DimensioningTest;

TEST_F(Journey, FromATwelveMegapixelPhotoToASharedPictureAndAway)
{
    import(withOrientation(photo({4000, 3000}), 6));
    // Kept to show at the end that editing and saving leave the imported photo unchanged, byte for
    // byte.
    const Bytes imported = storedFiles().at("dim_1.jpg");

    press("lineTool");
    draw({{500, 2500}, {2500, 2500}});
    press("textMetricsLine");
    fillIn("Dimension", "2 m");
    choose("Save");
    press("lineToolCheck");

    press("angleTool");
    // Goes down from y = 2700 to 3400 and then left to x = 1500. The outer side of that right
    // angle is the 270° looked for below, and (2500, 3000) on its downward leg is where the colour
    // is tested.
    draw({{2500, 2700}, {2500, 2800}, {2500, 3200}, {2500, 3400}, {2000, 3400}, {1500, 3400}});
    press("rainbowAngle");
    press("color4");
    press("angleToolCheck");

    press("textTool");
    draw({{600, 1200}, {1700, 1800}});
    fillIn("Comment", "Damp");
    tap("5");
    choose("Save");
    press("textToolCheck");

    press("titleTool");
    fillIn("Title", "Hall");
    choose("Save");
    press("rotate");
    // Taken after the turn and before the zoom. The reopened project must show this same box, so
    // the turn is stored and the zoom is not.
    const Rect turned = boxOfNamed("photo");
    press("zoomTool");
    phone().pinch({240, 400}, 2);
    save();

    openList();
    press("pen");
    EXPECT_EQ(boxOfNamed("photo"), turned);
    EXPECT_THAT(texts("Level3"), testing::IsSupersetOf({"Hall", "2 m", "270°", "Damp"}));
    const DimensionElements elements = storedElements();
    ASSERT_EQ(elements.size(), 3U);
    EXPECT_EQ(elements[0].lineWidth, 18);
    EXPECT_EQ(elements[0].textSize, 150);
    ASSERT_EQ(elements[2].attachments.size(), 5U);
    for (const Point end : elements[2].attachments)
        EXPECT_TRUE(Rect::of({3000, 4000}).contains(end)) << testing::PrintToString(end);
    EXPECT_TRUE(storedFiles().at("dim_1.jpg") == imported);
    phone().back();

    press("share");
    // The 4000 x 3000 photo was turned upright on import, so it is shared as 3000 x 4000. The turn
    // made in the editor does not change that: the blue corner is still at the top right.
    EXPECT_THAT(log(), Contains("share Hall 3000 4000"));
    const Picture& shared = hardware().sharedPicture;
    EXPECT_TRUE(isColor(shared, 2900, 100, blue));
    EXPECT_TRUE(isColor(shared, 1000, 2500, red));
    EXPECT_TRUE(isColor(shared, 2500, 3000, 0xFFF200));
    EXPECT_FALSE(isColor(storedPicture("dim_1_p.jpg"), 30, 46, grey)) << "the callout is in the thumbnail";

    press("trashcan");
    choose("Yes");
    EXPECT_FALSE(shows("Hall"));
    EXPECT_THAT(sql("select id from ImageDimensions"), IsEmpty());
    EXPECT_THAT(storedFiles(), IsEmpty());
}

} // namespace
} // namespace tindrel
