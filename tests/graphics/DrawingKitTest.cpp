/*
 * Checks the drawing helpers by the bounds they report and by the pixels of their snapshots. The
 * path parser is tested alone, while the other tests run on the app's fixture, which the last one
 * restarts with another screen. Colour checks share a helper that gathers fully opaque colours.
 */
#include "graphics/Outlines.h"
#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/display/Snapshot.h"
#include "shell/G.h"
#include "tests/support/AppTest.h"

#include <set>

namespace tindrel {
namespace {

using DrawingKit = AppTest;

/// The colours that the object draws without any transparency.
std::set<Color> solidColorsOf(const DisplayObject& object)
{
    const Picture picture = snapshot(object, {.size = {200, 80}});
    std::set<Color> colors;
    for (int i = 0; i < picture.width() * picture.height(); ++i) {
        // Edge pixels that are only partly covered have a lower alpha and are left out, so no
        // blended colour enters the set. In a picture 200 wide, i = 450 is x = 50, y = 2.
        if (const auto pixel = picture.pixel(i % picture.width(), i / picture.width()); pixel >> 24U == 0xFF)
            colors.insert(static_cast<Color>(pixel & 0xFFFFFFU));
    }
    return colors;
}

TEST(PathData, FollowsItsReducedSyntax)
{
    // A space does not end a number, so "M1 2,3" gives (12, 3), but a minus does. After z the
    // point stays at (1, 9), so l1,1 ends at (2, 10). In the last row Q, L5 and C1,2,3 add
    // nothing.
    const std::pair<const char*, std::vector<Point>> cases[]{
        {"M1 2,3", {{12, 3}}},
        {"M1 -2l5-2", {{1, -2}, {6, -4}}},
        {"M0,0L1e-5,2", {{0, 0}, {0.00001, 2}}},
        {"M0,0L.5.5,1,7,7", {{0, 0}, {0.5, 1}}},
        {"M0,0h9v9H1zl1,1", {{0, 0}, {9, 0}, {9, 9}, {1, 9}, {2, 10}}},
        {"M10,10s5,0,10,10c1,1,2,2,3,4", {{10, 10}, {20, 20}, {23, 24}}},
        {"7M1,1Q2,2,3,3L5C1,2,3V4", {{1, 1}, {1, 4}}},
    };
    for (const auto& [data, ends] : cases) {
        const Path path = pathFromData(data);
        std::vector<Point> reached;
        for (const Path::Segment& segment : path.segments())
            reached.push_back(segment.end);
        EXPECT_EQ(reached, ends) << data;
    }
    EXPECT_EQ(pathFromData("M10,10s5,0,10,10").segments()[1].control1, (Point{15, 10}));
    // Groups without exactly two numbers, here "7" and "1,2,3", are skipped, as are doubled and
    // trailing spaces.
    EXPECT_THAT(pointsFromText("1,1  5,1 7 1,2,3 5,5 "),
                testing::ElementsAre(Point{1, 1}, Point{5, 1}, Point{5, 5}));
}

TEST_F(DrawingKit, ShapesHaveTheirSizesAndOutlines)
{
    EXPECT_EQ(drawCircled(0, 0, 10, 0)->width(), 20);
    EXPECT_EQ(drawRectangle(0, 0, 30, 40, 0, 0)->bounds(), (Rect{0, 0, 30, 40}));
    // The right edge is at 175 + 22 = 197, 3 short of 200, and the middle at 19 + 6 = 25, half of
    // 50.
    EXPECT_EQ(comboTriangle(200, 50)->boundsInParent(), (Rect{175, 19, 22, 12}));
    EXPECT_EQ(solidColorsOf(*drawRoundedRectangle(5, 5, 50, 50, 0xFF, 0, 0xFF00, 0)), (std::set{0xFF}));
    EXPECT_THAT(solidColorsOf(*drawRectangleBordered(5, 5, 50, 50, 0xFF, 0xFF00, 0)),
                testing::Contains(0xFF00));
}

TEST_F(DrawingKit, APresetsColourLeavesInnerTagsAndLaterTextAlone)
{
    const auto classic =
        BOX::classicTextSingleLine({.txt = "H<font color='#dddddd'>H</font>", .Siz = 60, .Col = 0xFF});
    EXPECT_EQ(solidColorsOf(*classic), (std::set{0xFF, 0xDDDDDD}));
    EXPECT_EQ(classic->width(), 460);
    classic->setText("H");
    // The preset's colour went with the first text only, so the new text is black.
    EXPECT_EQ(solidColorsOf(*classic), (std::set{0}));

    const auto alert = BOX::alertText("<font color='#dddddd'>H</font>", 200);
    EXPECT_EQ(solidColorsOf(*alert), (std::set{0xFFFFFF}));
}

TEST_F(DrawingKit, TheThreeFacesAreTheEmbeddedOnes)
{
    const auto widthIn = [](int font) {
        return BOX::classicTextDynamic({.txt = "Measure twice", .Fnt = font})->width();
    };
    // Equal widths stand for the same face: 9 measures as 1 does, and 4 as 3.
    EXPECT_EQ(widthIn(9), widthIn(1));
    EXPECT_GT(widthIn(2), widthIn(1));
    EXPECT_GT(widthIn(3), widthIn(2));
    EXPECT_EQ(widthIn(4), widthIn(3));
}

TEST_F(DrawingKit, SizesScaleWithTheScreen)
{
    restart({.screen = {600, 960}});
    EXPECT_EQ(G::SIZE(0), 1);
    EXPECT_EQ(G::SIZE(60.9), 71);
    EXPECT_EQ(G::headerTopHeight, 107);
    EXPECT_EQ(G::M.VISIBLEH, 789);
    EXPECT_EQ(G::M.CENTERY, 480);
}

} // namespace
} // namespace tindrel
