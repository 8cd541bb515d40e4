/*
 * Checks the way from SVG markup to pixels: the reader flattens markup into elements, the renderer
 * strokes and fills them, and the thumbnail scales a whole file into a square. The first two tests
 * look at returned values, while the SvgDrawing ones draw on a sheet and sample single pixels. The
 * outline cases pair a point that must be inked with one that must stay white, so missing and
 * surplus lines both show.
 */
#include "graphics/svg/ElemPrev.h"
#include "graphics/svg/dotted.h"
#include "graphics/svg/svgDraw.h"
#include "runtime/files/Files.h"
#include "shell/G.h"
#include "shell/QV.h"
#include "shell/Utils/Utilities.h"
#include "tests/support/AppTest.h"
#include "widgets/GraphicElements/Backgrounds.h"

#include <pugixml.hpp>

namespace tindrel {
namespace {

constexpr Color black = 0;
constexpr Color red = 0xFF0000;
constexpr Color white = 0xFFFFFF;

// The reader gets the root of a document that is local here, so the elements it returns must not
// point into that document.
std::vector<svgElement> read(std::string_view content)
{
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(concat("<svg>", content, "</svg>").c_str()));
    return readSVGFile(document.document_element());
}

TEST(SvgReader, ReadsGroupsInPlaceThreeLevelsDeepAndInheritsNothing)
{
    // The circle sits in three groups and is listed; the rect in a fourth is dropped. The circle
    // comes out black, not in the outer group's red, and defs counts as one element without its
    // rect.
    const auto elements = read(R"(<svg:path fill="none" stroke="#FF0000" stroke-width="2px"/> text
        <g fill="#FF0000"><g><g><circle/><g><rect/></g></g></g></g> <defs><rect/></defs> <line/>)");
    ASSERT_EQ(elements.size(), 4U);
    const auto summary = [&](std::size_t i) {
        return std::tuple{elements[i].name, elements[i].fill.value_or(noColor),
                          elements[i].stroke.value_or(noColor), elements[i].swidth};
    };
    EXPECT_THAT(summary(0), testing::FieldsAre("path", noColor, red, 2));
    EXPECT_THAT(summary(1), testing::FieldsAre("circle", black, noColor, 0));
    EXPECT_THAT(summary(2), testing::FieldsAre("defs", noColor, noColor, 0));
    EXPECT_THAT(summary(3), testing::FieldsAre("line", noColor, noColor, 0));
}

TEST(Dashes, ALineStartsWithADashAndEndsWhereverItEnds)
{
    // The ends include those of moves. With a dash and a gap of 10, a length of 25 moves to 0,
    // draws to 10, moves to 20 and is cut at 25. A length of 20 ends in the gap, so no empty dash
    // begins.
    const std::pair<double, std::vector<double>> cases[]{
        {7, {0, 7}}, {20, {0, 10}}, {25, {0, 10, 20, 25}}, {30, {0, 10, 20, 30}}, {35, {0, 10, 20, 30}}};
    for (const auto& [length, ends] : cases) {
        Path path;
        dotted::drawLine(path, {0, 0}, {length, 0}, 10);
        std::vector<double> drawn;
        for (const Path::Segment& segment : path.segments())
            drawn.push_back(segment.end.x);
        EXPECT_THAT(drawn, testing::Pointwise(testing::DoubleNear(1e-9), ends)) << length;
    }
}

/// Draws on a white sheet.
class SvgDrawing : public AppTest {
protected:
    Container& newSheet() { return QV::LevelTop->add<ContentsWithBackground>(); }

    // One renderer takes all the elements, so its minx to maxy cover the whole drawing when it is
    // returned.
    svgDraw draw(std::string_view content)
    {
        svgDraw renderer;
        Container& sheet = newSheet();
        for (const svgElement& item : read(content))
            sheet.add(renderer.drawElement(item, item.fill, item.stroke, item.swidth));
        return renderer;
    }

    ElemPrev& preview(std::string_view text)
    {
        EXPECT_TRUE(writeFile(pathOf("drawing.svg"), text));
        auto& thumbnail = newSheet().add<ElemPrev>(fileLocator(pathOf("drawing.svg")));
        wait(50ms);
        return thumbnail;
    }
};

TEST_F(SvgDrawing, OutlinesRunWhereTheirElementsSay)
{
    // The middle of a curve lies at (start + 3 x first control + 3 x second control + end) / 8.
    // Mirrored, the first control is at 180, which gives (100 + 540 + 540 + 100) / 8 = 160;
    // unmirrored it is at 100, which gives 130. On the circle of radius 80, (177, 120) lies about
    // 20 along the outline, inside the first dash of 40, and (158, 154) about 60 along, inside the
    // gap.
    const struct {
        std::string_view element;
        Point inked, blank;
    } cases[]{
        {R"(path d="M10,10h100v100z")", {110, 60}, {60, 60}},
        {R"(polygon points="10,10 110,10 110,110 ")", {60, 60}, {90, 30}},
        {R"(polyline points="10,10 110,10 110,110")", {110, 60}, {60, 60}},
        // The second curve mirrors the first, so it peaks 60 below the axis.
        {R"(path d="M0,100C0,20,100,20,100,100s100,80,100,0")", {150, 160}, {150, 135}},
        // After a Z, which draws nothing, the next curve has no curve before it to mirror.
        {R"(path d="M0,100C0,20,100,20,100,100Zs100,80,100,0")", {150, 130}, {150, 160}},
        {R"-(ellipse cx="50" cy="50" rx="40" ry="20" transform="matrix(1 0 0 1 100 0)")-",
         {190, 50},
         {90, 50}},
        {R"-(circle cx="50" cy="50" r="40" transform="matrix(1 0 0 1 100 0)")-", {90, 50}, {190, 50}},
        // Dashes start afresh on every side, and run clockwise from the right of a round figure.
        {R"(rect x="10" y="10" width="70" height="70" stroke-dasharray="20,5")", {80, 20}, {80, 40}},
        {R"(circle cx="100" cy="100" r="80" stroke-dasharray="40")", {177, 120}, {158, 154}},
        {R"(ellipse cx="100" cy="100" rx="80" ry="78" stroke-dasharray="40")", {177, 120}, {158, 153}},
        {R"(path d="M0,50C30,50,60,50,90,50" stroke-dasharray="20")", {50, 50}, {30, 50}},
        {R"(line y1="50" x2="90" y2="50" stroke-dasharray="0")", {30, 50}, {95, 50}},
        {R"(line y1="50" x2="90" y2="50" stroke-dasharray="1e-12")", {30, 50}, {95, 50}},
    };
    for (const auto& [element, inked, blank] : cases) {
        draw(concat("<", element, R"( stroke="#FF0000" stroke-width="6"/>)"));
        EXPECT_EQ(colorAt(inked), red) << element;
        EXPECT_EQ(colorAt(blank), white) << element;
    }
}

TEST_F(SvgDrawing, ABrokenDrawingShowsWhatItCan)
{
    // Only the rect has all it needs to be drawn, so the others may add neither ink nor extent.
    // The raw string needs its longer delimiter because the matrix attribute contains a bracket
    // followed by a quote, which would end a plain one.
    const svgDraw box = draw(R"-(<circle cx="20" cy="20"/> <polygon/> <path d="5,5L7Q1,1,900,900" fill="red"/>
        <ellipse cx="20" cy="20" transform="matrix(1,0)"/> <text x="900"/>
        <rect x="10" y="15" width="40" height="40" fill="#FF0000" stroke="#000000" stroke-dasharray="4"/>)-");
    EXPECT_EQ(colorAt({30, 30}), red);
    EXPECT_EQ(Rect::spanning({box.minx, box.miny}, {box.maxx, box.maxy}), (Rect{10, 15, 40, 40}));
}

TEST_F(SvgDrawing, AThumbnailFitsTheBlackPartsAloneIntoItsSquare)
{
    // What counts is the black outline of the first rect, without its red fill, and the black fill
    // of the second. The 900 wide rects do not: one is three groups deep, the other red. That
    // leaves 200 x 100, scaled by 2.3 to 460 x 230, hence a margin of 10 at the sides and a height
    // from 125 to 355.
    const auto& thumbnail = preview(R"(<svg>
        <rect width="100" height="100" fill="#FF0000" stroke="#000000"/>
        <g><g><rect x="100" width="100" height="100" fill="#000000" stroke="#FF0000"/></g></g>
        <g><g><g><rect width="900" height="900"/></g></g></g>
        <rect width="900" height="900" fill="#FF0000"/></svg>)");
    EXPECT_EQ(thumbnail.bounds(), (Rect{0, 0, 480, 480}));
    for (const Point inked : {Point{10, 240}, Point{469, 125}, Point{469, 354}})
        EXPECT_EQ(colorAt(inked), black);
    for (const Point blank : {Point{120, 240}, Point{471, 240}, Point{400, 123}, Point{400, 356}})
        EXPECT_EQ(colorAt(blank), white);
}

TEST_F(SvgDrawing, AThumbnailWithNothingToFitStaysAnEmptySquare)
{
    // Unparsable text, no elements and a circle without a radius all leave no extent to derive a
    // scale from.
    for (const auto* text : {"<svg><rect", "<svg/>", R"(<svg><circle cx="5" cy="5"/></svg>)"})
        EXPECT_EQ(preview(text).bounds(), (Rect{0, 0, 480, 480})) << text;
}

} // namespace
} // namespace tindrel
