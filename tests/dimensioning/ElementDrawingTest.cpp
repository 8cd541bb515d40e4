/*
 * Paints single elements and compares where their ink and their labels fall with fixed places. Ink
 * is read by inkAt, which paints the element into a picture of its own and so needs nothing on the
 * screen. Labels are found by their text with boxOf and texts, so an element has to go through
 * show first, which adds it to QV::Level3.
 */
#include "dimensioning/elements/ImDimObj.h"
#include "runtime/core/Arithmetic.h"
#include "runtime/display/Snapshot.h"
#include "shell/QV.h"
#include "tests/support/AppTest.h"

namespace tindrel {
namespace {

class ElementDrawing : public AppTest {
protected:
    /// A "#" for each of the points that the element inks, and a "." for each that it leaves.
    static std::string inkAt(const DimensionElement& element, const std::vector<Point>& points)
    {
        const Picture picture = snapshot(ImDimObj(element, 1), {.size = {500, 500}});
        std::string ink;
        // Only the top byte of the pixel counts, and it has to be above 0x80: a faint edge reads
        // as ".".
        for (const auto [x, y] : points)
            ink += picture.pixel(toInt(x), toInt(y)) >> 24U > 0x80 ? '#' : '.';
        return ink;
    }

    static ImDimObj& show(DimensionElement element)
    {
        return QV::Level3->add<ImDimObj>(std::move(element), 1);
    }
};

TEST_F(ElementDrawing, EachEndStyleHasItsOwnShape)
{
    // The line runs downwards, so that its frame is turned. At each end: beyond it, far beside it, and
    // beside the place where an outward head is widest. Last, its middle.
    const std::vector<Point> probes{{200, 80},  {226, 102}, {215, 102}, {215, 137}, {200, 420},
                                    {226, 397}, {215, 397}, {215, 362}, {200, 250}};
    // Each row holds four probes at the upper end, their mirror images at the lower end, then the
    // middle. Style 4 has a head at the second end alone; style 6 reads like style 0 at both ends
    // but leaves the middle clear.
    const Lines expected{"...#...##", "..#...#.#", ".##..##.#", "###.###.#",
                         ".......##", "........#", "...#...#."};

    Lines found;
    for (int style = 0; style < 7; ++style)
        found.push_back(inkAt(
            {.x1 = 200, .y1 = 100, .x2 = 200, .y2 = 400, .lineWidth = 10, .arrowStyle = style}, probes));
    EXPECT_EQ(found, expected);
}

TEST_F(ElementDrawing, ALineCarriesItsDimensionAboveAndItsCommentBelow)
{
    DimensionElement line{.x1 = 100,
                          .y1 = 200,
                          .x2 = 400,
                          .y2 = 200,
                          .lineWidth = 10,
                          .textSize = 24,
                          .textDesc = "<b>3 & 4\"",
                          .textComm = "a <comment>"};
    show(line);
    EXPECT_EQ(boxOf(line.textDesc).center().x, 250);
    // The label stands on the upper edge of the stroke, 200 - 10 / 2 = 195; the comment hangs from
    // the lower edge, 205.
    EXPECT_EQ(boxOf(line.textDesc).bottom(), 195);
    EXPECT_EQ(boxOf(line.textComm).topLeft(), (Point{100, 205}));

    EXPECT_EQ(inkAt(line, {{150, 220}}), ".");
    line.textBack = true;
    EXPECT_EQ(inkAt(line, {{150, 220}, {150, 180}}), "#.");
}

TEST_F(ElementDrawing, AnAngleIsLabelledWithItsDegreesUnlessALabelIsTyped)
{
    // The bisector runs to the right, and the arc has a radius of 128.6.
    auto& angle = show(
        {.tip = "angle", .x1 = 300, .y1 = 100, .x2 = 100, .y2 = 300, .x3 = 300, .y3 = 500, .textSize = 20});
    EXPECT_NEAR(boxOf("90°").right(), 218.6, 0.1);
    EXPECT_NEAR(boxOf("90°").center().y, 300, 0.1);

    // The number lies inside the arc, ending 10 short of 100 + 128.6; a typed text begins 22.8
    // beyond it.
    angle.setDesc("mitre", "outside");
    EXPECT_NEAR(boxOf("mitre\noutside").x, 251.4, 0.1);

    angle.setElement({.tip = "angle", .x1 = 300, .y1 = 100, .x2 = 100, .y2 = 300, .x3 = -1}, false);
    EXPECT_THAT(texts("Level3"), testing::IsEmpty());
}

TEST_F(ElementDrawing, ACalloutPointsFromItsBox)
{
    DimensionElement callout{.tip = "text",
                             .x1 = 300,
                             .y1 = 200,
                             .x2 = 100,
                             .y2 = 100,
                             .lineWidth = 6,
                             .textSize = 20,
                             .textDesc = "Note",
                             .attachments = {{200, 400}}};
    show(callout);
    EXPECT_EQ(boxOf("Note").center(), (Point{200, 150}));

    // In the box, on the stem, 8 beside the stem, 8 beside it again where the head is wide, and
    // just past the tip.
    const std::vector<Point> probes{{110, 110}, {200, 300}, {208, 300}, {208, 378}, {200, 402}};
    EXPECT_EQ(inkAt(callout, probes), "##.#.");
    // Without one of its corners the callout inks none of the probes, not even those on its
    // pointer.
    callout.x2 = DimensionElement::unset;
    EXPECT_EQ(inkAt(callout, probes), ".....");
}

} // namespace
} // namespace tindrel
