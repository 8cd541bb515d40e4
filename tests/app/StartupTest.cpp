/*
 * Drives the whole app on a simulated phone, from the launch to the home screen and on through its
 * tools. The tests move the clock with wait, act through taps and the back key, and then check the
 * boxes and texts of the layers and the lines that the app has logged. Times are exact to the
 * millisecond, so a change to the length of a start step or an animation shows up here.
 */
#include "app/Launch.h"
#include "graphics/ImageAssets/ImageClass.h"
#include "runtime/files/PictureFiles.h"
#include "shell/Lang/Lang.h"
#include "shell/Pages.h"
#include "shell/home/ToolScreen.h"
#include "shell/popups/helpScene.h"
#include "tests/support/AppTest.h"

namespace tindrel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Startup = AppTest;

TEST_F(Startup, ReachesTheHomeScreenOnTimeOnEverySystem)
{
    struct Case {
        sim::PhoneOptions phone;
        PermissionStatus permissions;
        Milliseconds prompt;
        Rect screen;
    };
    // Permissions that are refused or cannot be asked for must not hold up the start. Only the
    // third phone shows a prompt, which puts its whole timetable 300ms later. The fourth has no
    // permission service, so its open status is never asked about.
    const Case cases[]{
        {{}, PermissionStatus::Authorised, 0ms, {0, 0, 480, 794}},
        {{}, PermissionStatus::Denied, 0ms, {0, 0, 480, 794}},
        {{.screen = {960, 600}}, PermissionStatus::NotDetermined, 300ms, {0, 0, 600, 889}},
        {{.without = {"permissions", "notifications", "share"}},
         PermissionStatus::NotDetermined,
         0ms,
         {0, 0, 480, 794}},
        {{.os = "iPhone OS on a Mac"}, PermissionStatus::NotDetermined, 0ms, {0, 0, 480, 794}},
        {{.os = "Mac OS"}, PermissionStatus::NotDetermined, 0ms, {0, 0, 675, 1116}},
    };
    for (const auto& [options, permissions, prompt, screen] : cases) {
        SCOPED_TRACE(options.os + " " + testing::PrintToString(screen));
        switchOn(options, launch);
        hardware().permissionStatus = permissions;
        hardware().userGrants = false;
        EXPECT_EQ(colorAt({1, 1}), 0x060810);

        wait(1999ms + prompt);
        // The back key is pressed while the start is still running. The log below holds nothing
        // but the screen view, so this press must not quit the app.
        phone().back();
        EXPECT_EQ(boxOfNamed("LevelKK").height, 0);
        wait(101ms);
        // At 2100ms, plus any prompt, the banner layer is within one unit of its place below the
        // home screen, whose own layer is still empty. One millisecond later that layer fills its
        // box.
        EXPECT_NEAR(boxOfNamed("LevelKK").y, screen.height, 1);
        EXPECT_THAT(texts("Level0"), IsEmpty());
        wait(1ms);
        EXPECT_EQ(boxOfNamed("Level0"), screen);
        EXPECT_THAT(log(), ElementsAre("screen-view karvo"));
        EXPECT_TRUE(hardware().keptAwake);
    }
}

TEST_F(Startup, TheHomeScreenHasThirteenTilesAndAQuitSign)
{
    // Thirteen captions and the X of the quit sign.
    EXPECT_EQ(texts("Level0").size(), 14);
    // Thirteen tiles take five rows of three columns, each cell 160 wide and 136.8 high. This is
    // the second cell of the first row, which starts at 100.
    EXPECT_EQ(boxOfNamed("b11"), (Rect{160, 100, 160, 136.8}));
    // The thirteenth tile is alone in the last row and moves one cell to the right to be centred,
    // so x is 160. Its y is 100 + 4 * 136.8 = 647.2, compared with a tolerance because these are
    // floating-point sums.
    EXPECT_LT(distance(boxOfNamed("b15").topLeft(), {160, 647.2}), 1e-9);

    tapNamed("X");
    EXPECT_THAT(log(), ElementsAre("quit"));
}

TEST_F(Startup, EachTileOpensItsToolAndTheBackKeyClosesIt)
{
    const std::pair<const char*, std::string> tiles[]{{"Calculator", "calculator simple"},
                                                      {"Dimensioning", "karvo imgdimensions"},
                                                      {"Measure", "karvo shubler"},
                                                      {"Leveler", "karvo leveler"},
                                                      {"PlumbBob", "karvo plumbline"},
                                                      {"Compass", "karvo compass"},
                                                      {"Stopwatch", "karvo stopwatch"},
                                                      {"Timer", "karvo timer"},
                                                      {"Torch", "karvo torch"},
                                                      {"PictureAlign", "karvo picturealign"},
                                                      {"Magnifier", "karvo magnifier"},
                                                      {"UnitConverter", "karvo unitconverter"},
                                                      {"Geometry", "karvo geometry"}};
    for (const auto& [caption, view] : tiles) {
        tapPhrase(caption);
        const Lines reports = log();
        ASSERT_THAT(reports, testing::Not(IsEmpty())) << caption;
        // Only the last line counts, as opening a tool may log others before it.
        EXPECT_EQ(reports.back(), "screen-view " + view);
        phone().back();
        // A tool left open would cover the home screen and spoil the next tap, so the test stops
        // here.
        ASSERT_THAT(QV::Level3->children(), IsEmpty()) << caption;
    }
}

TEST_F(Startup, TheBackKeyClosesOneThingAtATimeExceptOnAnIPhone)
{
    struct BareTool : ToolScreen {};
    QV::Level3->add<BareTool>();
    openPage<helpScene>("no such topic");
    Main::alertt("a message");
    // Discards what opening these has logged, so that the checks below see the back key alone.
    log();

    // From the top down: each press must empty one layer and leave the next with its single child.
    // With all three empty, the next press quits.
    for (Container* const layer : {QV::Level5, QV::Level4, QV::Level3}) {
        ASSERT_EQ(layer->children().size(), 1);
        phone().back();
        ASSERT_THAT(layer->children(), IsEmpty());
    }
    EXPECT_THAT(log(), IsEmpty());
    phone().back();
    EXPECT_THAT(log(), ElementsAre("quit"));

    restart({.os = "iPad"});
    phone().back();
    EXPECT_THAT(log(), IsEmpty());
}

TEST_F(Startup, AThumbnailThatIsMissingOrDamagedGetsThePlaceholder)
{
    // Project 1 gets a proper picture, project 2 a file that is no JPEG, and project 3 no file at
    // all. The restart makes the app load the thumbnails for these rows.
    sql("insert into ImageDimensions (id) values (1), (2), (3)");
    ASSERT_TRUE(writeFile(pathOf("storage/dimensions/dim_1_p.jpg"),
                          encodeJpeg(phone().screenshot().scaled({120, 120}), 50).value()));
    ASSERT_TRUE(writeFile(pathOf("storage/dimensions/dim_2_p.jpg"), "garbage"));
    restart();
    EXPECT_EQ(Main::imageCache.at("dim_1").size(), (PixelSize{120, 120}));
    EXPECT_EQ(Main::imageCache.at("dim_2"), ImageClass::ImageDimTool());
    EXPECT_EQ(Main::imageCache.at("dim_3"), ImageClass::ImageDimTool());
}

TEST_F(Startup, TheBannerTakesFiveSentencesInTurnAndRestsInBetween)
{
    wait(1s);
    const Lines first = texts("LevelKK");
    ASSERT_THAT(first, ElementsAre("This application is provided to you by Plorvex Application"));
    EXPECT_EQ(boxOf(first[0]).x, 60);
    // The text is centred 30 below the home screen, which ends at 794.
    EXPECT_EQ(boxOf(first[0]).center().y, 824);
    // Nothing is due before the second sentence, so the app has no timer running while the banner
    // rests.
    EXPECT_EQ(phone().runtime().nextDue(), 10s);

    wait(9s);
    EXPECT_THAT(texts("LevelKK"), ElementsAre(testing::StartsWith("A powerful")));
    // The second sentence is showing, so four more turns of 8s bring the third, the fourth, the
    // fifth and then the first again.
    wait(4 * 8s);
    EXPECT_EQ(texts("LevelKK"), first);
}

} // namespace
} // namespace tindrel
