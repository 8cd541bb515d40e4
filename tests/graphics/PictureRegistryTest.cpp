/*
 * Checks that picture names lead to the right pictures and that the square built around a picture
 * has the right size and layers. The first two tests compare whole pictures by name, with the
 * blank picture as the answer to an unknown name. The next two build squares from options and look
 * at their bounds and at single pixels. The last reads the splash picture straight from its file
 * and checks its border.
 */
#include "graphics/ImageAssets/ImageClass.h"
#include "graphics/ImageAssets/ImagezNew.h"
#include "runtime/display/Snapshot.h"
#include "runtime/files/PictureFiles.h"
#include "shell/Utils/Texts.h"
#include "tests/support/PhoneTest.h"

#include <cmath>

namespace tindrel {
namespace {

using ImageClass::pictureNamed;

/// Names that are joined by "=" show one picture.
constexpr std::string_view names =
    "client=list1 subcontractor=list2 employee=list3 expense=list4 officeexpense=list5 "
    "businessincome=weather archive other vendors multiemployeesstart=multiin multiemployeesend=multiout "
    "multiemployeesnot=multioff employeestart=clock=employeestart2 employeeend=clock2=employeeend2 "
    "employeenot=notwork employeemap=emap clientadd changeorder subcnewwork=clockW businessdetails "
    "appointment info=appstatus backup payment=pay gallery drive cancel edit add folder settings signature "
    "invoice estimate inventory inventorylocation inventorybrand inventoryunit inventorycategory "
    "inventoryin inventoryout tooltracker inventorystatus barcode inventoryrent inventorywriteoff "
    "trash=delete task help inventorymove drivemap library=fromlibrary camera=fromcamera googlemap phone "
    "sms email refresh contact camrec glance findemployee phonecontact phonecontactreload checked unchecked "
    "reportfull=fullreport reportd=d reportw=w reportm=m reporty=y reportt=t excel mic micrec anyfiletype "
    "txt 3dots 3dotsorange pdf=goprev image gonext=word documents backupbackup backuprestore overprice0 "
    "overprice1 glossary exitapp zoom letter mp3 looping logo iconlogo timecard lunchyes lunchno "
    "mark-yellow mark-red mark-green mark-blue flag-yellow flag-red flag-green flag-blue clieditjobinfo "
    "clieditlocinfo clieditcliinfo clieditinvinfo calculator settingsextraprofile settingsovertime "
    "settingsdisplay settingsnotif settingssystem settingsformat settingsholidays settingslock "
    "settingslistview settingshome1 settingshome2 settingshome3 dbcheck libelaicon metaricon karvoicon "
    "visakicon stopwatchicon compassicon flashlighticon picturealignicon timericon imagedimensionicon "
    "elementdimensionicon mouldingicon uniticon geometryicon wheelchair paymentrate settingskarvo1 "
    "settingskarvo2 zoomimage bus bus.p cli cli.p cli.w sub sub.p emp emp.p exp exp.p oex oex.p gal.p bin "
    "bin.p ven ven.p emptysignature patternsample internet flag_en flag_es flag_de flag_fr flag_it flag_ru "
    "flag_sr flag_la flag_pt flag_tr flag_cn flag_jp flag_th flag_ko";

class PictureRegistry : public PhoneTest {
protected:
    // Googletest calls this before each test, so every lookup happens with the phone switched on.
    void SetUp() override { switchOn(); }
};

TEST_F(PictureRegistry, EveryPictureIsItsOwnAndAnswersToAllItsNames)
{
    // The blank picture goes in first, so a listed name that is not found fails as a duplicate of
    // it.
    std::vector<Picture> seen{pictureNamed("")};
    for (const std::string_view group : split(names, ' ')) {
        const auto aliases = split(group, '=');
        const Picture picture = pictureNamed(aliases.front());
        EXPECT_EQ(picture.size(), (PixelSize{256, 256})) << group;
        EXPECT_EQ(std::ranges::find(seen, picture), seen.end()) << group;
        // The first name is looked up again here, so a second lookup must give an equal picture
        // too.
        for (const std::string_view alias : aliases)
            EXPECT_EQ(pictureNamed(alias), picture) << alias;
        seen.push_back(picture);
    }
    EXPECT_EQ(ImageClass::ImageDimTool(), pictureNamed("imagedimensionicon"));
}

TEST_F(PictureRegistry, AnyOtherTextGivesTheBlankPicture)
{
    // The blank picture has the full 256 by 256 size, so size alone cannot tell a missing picture
    // from a found one. Names must match exactly: case, spaces and endings count, and "clockw" is
    // not "clockW".
    const Picture blank = snapshot(Container{}, {.size = {256, 256}});
    for (const std::string_view name :
         {"", "Camera", " camera", "clockw", "camera.png", "gal", "../brand/logo"})
        EXPECT_EQ(pictureNamed(name), blank) << name;
}

TEST_F(PictureRegistry, TheSquareHasItsSizeWhateverItIsMadeOf)
{
    // A centred square starts at minus half its size, so 96 gives -48. Where the size is left out,
    // negative or not a number, the square is 256 wide, hence -128 in the fourth row. An unknown
    // item still takes up its 64.
    const std::pair<pictureObject, Rect> cases[]{
        {{.item = "camera", .size = 128}, {0, 0, 128, 128}},
        {{.item = "camera", .size = 96, .back = false, .ram = false, .center = true}, {-48, -48, 96, 96}},
        {{.item = "unknown", .size = 64, .ram = false}, {0, 0, 64, 64}},
        {{.item = "camera", .center = true}, {-128, -128, 256, 256}},
        {{.item = "camera", .size = -5}, {0, 0, 256, 256}},
        {{.item = "camera", .size = std::nan("")}, {0, 0, 256, 256}},
    };
    for (const auto& [options, bounds] : cases)
        EXPECT_EQ(ImagezNew(options).bounds(), bounds) << options.size;
}

TEST_F(PictureRegistry, TheTileLiesUnderThePictureAndTheFrameOverIt)
{
    constexpr Color ground = 0x646464;
    // The picture is sampled on its middle row. The lowest byte is the blue channel, which is
    // enough for greys, whose channels are equal; the ground 0x646464 reads as 100.
    const auto greyAt = [](const pictureObject& options, int x) {
        return snapshot(ImagezNew(options), {.size = {128, 128}, .background = ground}).pixel(x, 64) & 0xFFU;
    };
    // With no item there is only the tile and the frame. At the edge, half-transparent white over
    // the ground gives (100 + 255) / 2 = 177.5; the tolerance of 1 takes either rounding. Further
    // in, at x = 3, the tile darkens 100 to 80.
    EXPECT_NEAR(greyAt({.size = 128}, 0), 177, 1);
    EXPECT_NEAR(greyAt({.size = 128}, 3), 80, 1);
    EXPECT_EQ(greyAt({.size = 128, .back = false, .ram = false}, 2), 100U);

    // The bare picture's value is the reference. Adding the tile must not change it, since the
    // tile is underneath, while adding the frame must mix it half and half with white, since the
    // frame is on top.
    const auto opaque = greyAt({.item = "bus", .size = 128, .back = false, .ram = false}, 2);
    EXPECT_EQ(greyAt({.item = "bus", .size = 128, .ram = false}, 2), opaque);
    EXPECT_NEAR(greyAt({.item = "bus", .size = 128}, 2), (opaque + 255) / 2.0, 1);
}

TEST_F(PictureRegistry, TheSplashMeetsTheScreensGroundWithoutASeam)
{
    const Picture splash = readPicture("app:/brand/splash.png");
    // An assertion, because the loop below relies on these sizes: the height is twice the width,
    // so one counter serves both.
    ASSERT_EQ(splash.size(), (PixelSize{1080, 2160}));
    for (int along = 0; along < 1080; ++along) {
        // Each step takes one pixel from each of the four edges. The sides are read on every
        // second row, from 0 to 2158. The colour must be opaque as well, which is the leading FF.
        ASSERT_THAT((std::array{splash.pixel(along, 0), splash.pixel(along, 2159), splash.pixel(0, 2 * along),
                                splash.pixel(1079, 2 * along)}),
                    testing::Each(0xFF060810U));
    }
}

} // namespace
} // namespace tindrel
