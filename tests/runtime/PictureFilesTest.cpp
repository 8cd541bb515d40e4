/*
 * Checks decoding from bytes and loading by locator. One small JPEG, encoded in SetUp(), is
 * tagged, cut, extended or patched in memory, so a case differs from a good photo in a known way.
 */
#include "runtime/files/PictureFiles.h"
#include "tests/support/Exif.h"
#include "tests/support/PhoneTest.h"

namespace tindrel {
namespace {

using namespace std::string_literals;

class PictureFiles : public PhoneTest {
protected:
    void SetUp() override
    {
        switchOn();
        jpeg = encodeJpeg(readPicture("app:/brand/icon.png").scaled({64, 48}), 90).value();
    }

    Bytes jpeg;
};

TEST_F(PictureFiles, AJpegIsDecodedAsStoredAndTellsItsOrientation)
{
    for (int orientation = 2; orientation <= 8; ++orientation) {
        EXPECT_EQ(exifOrientation(withOrientation(jpeg, orientation)), orientation);
        // Orientations 5 to 8 would swap the sides if the decoder turned the picture; 64 by 48
        // shows that it leaves the turning to its caller.
        EXPECT_EQ(decodePicture(withOrientation(jpeg, orientation)).picture.size(), (PixelSize{64, 48}));
    }
    EXPECT_EQ(exifOrientation(jpeg), 0);
    EXPECT_EQ(exifOrientation("garbage"), 0);
    EXPECT_GT(decodePicture(jpeg).picture.pixel(0, 0) & 0xFF00U, 0xE000U)
        << "the icon's transparent corner comes out white";
}

TEST_F(PictureFiles, WhatIsCutOffGarbageOrTooLargeIsRefused)
{
    const Bytes png = readFile("app:/brand/icon.png").value();
    for (const Bytes& bytes : {""s, "garbage"s, withOrientation(jpeg, 6).substr(0, jpeg.size() - 50),
                               png.substr(0, png.size() / 2)})
        EXPECT_EQ(decodePicture(bytes).failure, Decoded::Failure::Unreadable);
    EXPECT_TRUE(decodePicture(jpeg + "a film that trails the photo \xFF\xDA").picture);

    // Five bytes past the marker, after the length and the sample precision, stand height and
    // width in two bytes each: 0x2AF8 is 11000. The picture data stays as it was, so the size is
    // judged from the header.
    const Bytes boastful =
        Bytes{jpeg}.replace(jpeg.find("\xFF\xC0") + 5, 4, "\x2A\xF8\x2A\xF8"); // 11000 x 11000
    EXPECT_EQ(decodePicture(boastful).failure, Decoded::Failure::TooLarge);
}

TEST_F(PictureFiles, ALoadCompletesAsALaterEvent)
{
    ASSERT_TRUE(writeFile(pathOf("photo #1?.jpg"), jpeg));
    std::vector<int> widths;
    for (const std::string& locator :
         {fileLocator(pathOf("photo #1?.jpg")), "app:/missing.jpg"s, fileLocator(pathOf(""))})
        loadPicture(stage(), locator,
                    [&](const Decoded& result) { widths.push_back(result.picture.width()); });
    EXPECT_THAT(widths, testing::IsEmpty());
    wait(0ms);
    // Failed loads call back too, in the order asked, with an empty picture of width 0.
    EXPECT_THAT(widths, testing::ElementsAre(64, 0, 0));
}

} // namespace
} // namespace tindrel
