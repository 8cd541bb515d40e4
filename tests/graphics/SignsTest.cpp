/*
 * Checks the round signs and their glyphs by drawing them to pictures and by measuring the glyph's
 * box. Most tests start from a sign without ring or disc colour, drawn with a margin so that
 * centred and uncentred signs both fit. One list of names drives the tests for distinct glyphs and
 * for their limits, and the rest use small tables of positions, sizes and colours.
 */
#include "graphics/Signs.h"

#include "runtime/display/Snapshot.h"
#include "shell/Utils/Texts.h"
#include "tests/support/PhoneTest.h"

namespace tindrel {
namespace {

// Neither colour is among the glyphs' own colours tested below, so a hole shows as paper and a
// part in the given colour as ink.
constexpr Color paper = 0xFFFFFF;
constexpr Color ink = 0x102030;

/// Names that are joined by "=" draw one glyph.
constexpr std::string_view names =
    "plus X back sortdesc sortasc right left down up share home zoom 3dots 3lines circle stop play star5 "
    "pen uncheck check filter calculatorcomplex calculator keyboardback rotate library email ? no yes flash "
    "noflash lineWidth=lineWidthLine=lineWidthAngle=lineWidthText lap reset "
    "rainbow=rainbowLine=rainbowText=rainbowAngle lineTool angleTool textTool=textToolText "
    "lineToolCheck=angleToolCheck=textToolCheck=zoomToolCheck "
    "textSize=textSizeLine=textSizeAngle=textSizeText textMetrics=textMetricsLine=textMetricsAngle capStyle "
    "trashcan=trashcanLine=trashcanText=trashcanAngle zoomTool titleTool picture checkTool=save";

/// The glyph alone, about (100, 100).
signObject bare(std::string_view what)
{
    // With a radius of 100 and no centring, the sign's square runs from 0 to 200 on both axes.
    // Having no line or disc colour leaves the glyph as the only thing seen.
    return {.r = 100,
            .what = what,
            .linewidth = 4,
            .linecolor = noColor,
            .backcolor = noColor,
            .forecolor = ink,
            .center = false};
}

/// Shows what lies between (-100, -100) and (200, 200).
Picture drawn(const signObject& sign)
{
    return snapshot(*customSign(sign),
                    {.size = {300, 300}, .matrix = Matrix{}.translated({100, 100}), .background = paper});
}

Color colorOf(const signObject& sign, int x, int y)
{
    // Takes the sign's own coordinates and adds the shift that the drawing makes, so (60, 100) is
    // read at pixel (160, 200).
    return static_cast<Color>(drawn(sign).pixel(x + 100, y + 100) & 0xFFFFFFU);
}

Rect glyphBox(const signObject& sign)
{
    // The glyph is the sign's last child, above the disc. Its box is taken in the sign's
    // coordinates, so that its place counts as well as its size.
    return customSign(sign)->children().back()->boundsInParent();
}

TEST(Signs, EveryGlyphIsItsOwnAndAnswersToAllItsNames)
{
    // The sign with an empty name goes in first, so a listed name that draws nothing of its own
    // fails. Unknown names must give this same picture at the end.
    std::vector<Picture> seen{drawn(bare(""))};
    for (const std::string_view group : split(names, ' ')) {
        const auto aliases = split(group, '=');
        const Picture glyph = drawn(bare(aliases.front()));
        EXPECT_THAT(seen, testing::Not(testing::Contains(glyph))) << group;
        for (const std::string_view alias : aliases)
            EXPECT_EQ(drawn(bare(alias)), glyph) << alias;
        seen.push_back(glyph);
    }
    for (const std::string_view unknown : {"x", "Trashcan", "trashcanLine ", "trash"})
        EXPECT_EQ(drawn(bare(unknown)), seen.front()) << unknown;
}

TEST(Signs, EveryGlyphKeepsToItsSquare)
{
    for (const std::string_view group : split(names, ' ')) {
        signObject sign = bare(split(group, '=').front());
        // These two glyphs are drawn about (0, 0) whether the sign is centred or not, so only the
        // centred square can hold them.
        sign.center = sign.what == "lap" || sign.what == "reset";
        const Rect square = sign.center ? Rect{-100, -100, 200, 200} : Rect{0, 0, 200, 200};
        const Rect box = glyphBox(sign);
        // Joining the box to the square leaves the square unchanged only if the box lies wholly
        // within it.
        EXPECT_EQ(square.united(box), square) << group;
        EXPECT_LT(distance(box.center(), square.center()), 30) << group;
    }
}

TEST(Signs, OnlyTheToolGlyphsStayWhereTheyAreWhenTheDiscMoves)
{
    // Without centring the disc's middle moves from (0, 0) to (30, 30), the radius. "X" and
    // "email" go with it, while "trashcan" stays at (30, 30) and "lap" at (0, 0).
    const struct {
        std::string_view what;
        Point centred;
        Point uncentred;
    } cases[]{{"X", {0, 0}, {30, 30}},
              {"email", {0, 0}, {30, 30}},
              {"trashcan", {30, 30}, {30, 30}},
              {"lap", {0, 0}, {0, 0}}};

    for (const auto& [what, centred, uncentred] : cases) {
        EXPECT_LT(distance(glyphBox({.r = 30, .what = what}).center(), centred), 0.01) << what;
        EXPECT_LT(distance(glyphBox({.r = 30, .what = what, .center = false}).center(), uncentred), 0.01)
            << what;
    }
}

TEST(Signs, GlyphsGrowWithTheRadiusButTheirStrokesDoNot)
{
    EXPECT_EQ(glyphBox({.r = 100, .what = "play"}), (Rect{-25.125, -40, 71.125, 80}));
    // The arms span the radius and the stroke adds half its width at each end: 50 / 2 + 3 = 28
    // here, and 200 / 2 + 3 = 103 below.
    EXPECT_EQ(glyphBox({.r = 50, .what = "plus", .linewidth = 6}), (Rect{-28, -28, 56, 56}));
    EXPECT_EQ(glyphBox({.r = 200, .what = "plus", .linewidth = 6}), (Rect{-103, -103, 206, 206}));
    EXPECT_EQ(customSign({.what = "plus"})->width(), 0);
}

TEST(Signs, TheRingNeedsBothAColourAndAWidth)
{
    constexpr Color ring = 0xFF0000;
    constexpr Color disc = 0x00FF00;
    // The point is 88 from the centre, just inside the disc's edge, which is at 90 for a radius of
    // 100.
    EXPECT_EQ(colorOf({.r = 100, .linewidth = 6, .linecolor = ring, .backcolor = disc}, 88, 0), ring);
    EXPECT_EQ(colorOf({.r = 100, .linewidth = 6, .linecolor = noColor, .backcolor = disc}, 88, 0), disc);
    // Here the width is left at its default, and the ring's colour alone must change nothing.
    EXPECT_EQ(drawn({.r = 100, .linecolor = ring, .backcolor = disc}),
              drawn({.r = 100, .linecolor = noColor, .backcolor = disc}));
}

TEST(Signs, AnUnseenDiscStillGivesTheSizeAndTakesTouches)
{
    const auto dots = customSign(bare("3dots"));
    EXPECT_EQ(dots->bounds(), (Rect{10, 10, 180, 180}));
    // Touches follow the circle of radius 90 about (100, 100), not its box. (30, 100) is 70 away
    // and hits; (15, 15) is inside the box but about 120 away, so it misses.
    EXPECT_NE(dots->hitTest({30, 100}), nullptr);
    EXPECT_EQ(dots->hitTest({15, 15}), nullptr);
}

TEST(Signs, FiguresKeepTheirOwnColoursAndHoles)
{
    // Points are in the sign's own coordinates. Rows that expect paper lie in holes or gaps, such
    // as the middle of the rainbow, and those with a colour other than ink show that the given
    // colour does not replace the figure's own.
    const struct {
        std::string_view what;
        int x;
        int y;
        Color color;
    } cases[]{{"keyboardback", 60, 100, ink},  {"keyboardback", 128, 100, 0x990000},
              {"rainbow", 80, 50, 0xFF0000},   {"rainbow", 120, 50, 0xFF7F00},
              {"rainbow", 100, 160, 0x0090FF}, {"rainbow", 100, 100, paper},
              {"trashcan", 100, 110, ink},     {"trashcan", 89, 110, paper},
              {"share", 72, 100, ink},         {"zoom", 70, 70, paper}};

    for (const auto& [what, x, y, color] : cases)
        EXPECT_EQ(colorOf(bare(what), x, y), color) << what << " at " << x << ", " << y;
}

} // namespace
} // namespace tindrel
