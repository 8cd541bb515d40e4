/*
 * Checks painting by its results: pixels read back from the stage with colorAt(), whole pictures
 * from snapshot() or screenshot(), and the counts in a Frame that tell how much work a paint took.
 * Each test of the fixture starts from a white box that fills the 200 by 200 screen, so white
 * means that nothing was drawn there. Where rounding or smoothing may differ, pictures are
 * compared through difference() with a small tolerance instead of for equality.
 */
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Snapshot.h"
#include "runtime/text/TextField.h"
#include "tests/support/PhoneTest.h"
#include "tests/support/ScarceMemory.h"

#include <random>

namespace tindrel {
namespace {

constexpr Color red = 0xFF0000;
constexpr Color blue = 0x0000FF;
constexpr Color white = 0xFFFFFF;

Shape& addBox(Container& parent, const Rect& box, Color color, double alpha = 1)
{
    return parent.add<Shape>().fill(Path::rectangle(box), {color, alpha});
}

int greenOf(Color color)
{
    // White has 255 here while red, blue and black have 0, so green tells how much white is left
    // in a mix.
    return color >> 8 & 0xFF;
}

/// Black and white columns, one pixel each.
Picture stripes(int side)
{
    Container drawing;
    for (int x = 0; x < side; x += 2)
        addBox(drawing, {1.0 * x, 0, 1, 1.0 * side}, 0);
    return snapshot(drawing, {.size = {side, side}, .background = white});
}

/// The largest difference in any channel of any pixel.
int difference(const Picture& a, const Picture& b)
{
    // Walks the size of a, so b must be at least as large; an empty a gives 0.
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const auto [p, q] = std::pair{a.pixel(x, y), b.pixel(x, y)};
            // Blue, green and red; alpha in the top byte is not compared. The casts to int keep a
            // negative difference from wrapping round.
            for (const unsigned shift : {0U, 8U, 16U})
                most = std::max(most, std::abs(static_cast<int>(p >> shift & 0xFF) -
                                               static_cast<int>(q >> shift & 0xFF)));
        }
    }
    return most;
}

class Rendering : public PhoneTest {
protected:
    void SetUp() override
    {
        switchOn({.screen = {200, 200}});
        addBox(stage(), {0, 0, 200, 200}, white);
    }
};

TEST_F(Rendering, AHugeFigureLooksInViewLikeASmallOne)
{
    // The stroke crosses itself in view, where a wrong fill rule would leave a hole.
    const auto crossing = [](double reach) {
        // Within the view only the crossing at {40, 50} and the edge of the fill at y = 80 show;
        // the corners and the other edges lie outside for either reach, so both pictures must
        // match.
        const std::array<Point, 4> points{{{-reach, 50}, {reach, 50}, {40, reach}, {40, -reach}}};
        Shape shape;
        shape.fill(Path::polygon(std::array<Point, 3>{{{-reach, 80}, {reach, 80}, {0, reach}}}), {blue, 0.5});
        shape.stroke(Path::polyline(points), {red, 11});
        return snapshot(shape, {.size = {100, 100}, .background = white});
    };
    EXPECT_LE(difference(crossing(1e6), crossing(1000)), 2);
}

TEST_F(Rendering, FillsAreEvenOddAndStrokesCountForTheSize)
{
    // {50, 20} is 30 from the centre, inside the outer circle alone; the centre is inside both,
    // which even-odd leaves empty.
    auto& ring = stage().add<Shape>().fill(Path::circle({50, 50}, 40).add(Path::circle({50, 50}, 20)), {red});
    EXPECT_EQ(colorAt({50, 20}), red);
    EXPECT_EQ(colorAt({50, 50}), white);

    ring.stroke(Path::line({10, 150}, {110, 150}), {blue, 10});
    ring.stroke(Path::line({10, 180}, {110, 180}), {blue, 10, LineCap::Flat});
    EXPECT_EQ(colorAt({112, 150}), blue);
    EXPECT_EQ(colorAt({112, 180}), white);
    // From 5 to 115 across, with the default cap reaching half the width past each end, and from
    // the circle's top at 10 to 185, the lower edge of the last line.
    EXPECT_EQ(ring.bounds(), (Rect{5, 10, 110, 175}));

    ring.setWidth(55);
    ring.setRotation(90);
    // Width 55 halves x to 2.5 through 57.5; the quarter turn maps (x, y) to (-y, x), so y from 10
    // to 185 becomes x from -185 to -10.
    EXPECT_EQ(ring.boundsInParent(), (Rect{-185, 2.5, 175, 55}));
}

TEST_F(Rendering, AHairlineIsOnePixelAtAnyScaleAndAGradientRunsWithItsShape)
{
    // Width 0 means one pixel on screen: 2.05 times 10 is 20.5, the middle of row 20.
    stage().add<Shape>().stroke(Path::line({0, 2.05}, {20, 2.05}), {red, 0}).setScale(10);
    EXPECT_EQ(colorAt({100, 19}), white);
    EXPECT_EQ(colorAt({100, 20}), red);
    EXPECT_EQ(colorAt({100, 21}), white);

    auto& band = stage().add<Shape>().fill(Path::rectangle({0, 0, 100, 20}),
                                           {0, 1, Gradient{.color = white, .to = {100, 0}}});
    band.setPosition({100, 100});
    // The gradient is measured in the band's own coordinates: the middle of this pixel is 25.5 of
    // 100 along, and 0.255 of 255 is 65.
    EXPECT_NEAR(greenOf(colorAt({125, 110})), 65, 3);
}

TEST_F(Rendering, FiltersDrawWhereTheyShould)
{
    auto& box = addBox(stage(), {50, 50, 100, 100}, white);
    box.setFilter(
        DropShadow{.distance = 10, .angle = 90, .alpha = 0.4, .blur = 4, .strength = 2, .quality = 3});
    // In the shadow's flat middle 0.4 of black covers white, which leaves 0.6; strength 2 does not
    // push it past alpha.
    EXPECT_NEAR(greenOf(colorAt({100, 153})), 255 * 0.6, 2);
    EXPECT_EQ(colorAt({100, 47}), white);
    EXPECT_EQ(colorAt({100, 148}), white);

    box.setFilter(Glow{.color = red, .blur = 10, .quality = 3});
    EXPECT_LT(greenOf(colorAt({48, 100})), 100);
    EXPECT_EQ(colorAt({51, 100}), white);

    box.setFilter(Glow{.color = red, .blur = 10, .quality = 3, .inner = true});
    EXPECT_EQ(colorAt({48, 100}), white);
    EXPECT_LT(greenOf(colorAt({51, 100})), 100);
    EXPECT_EQ(colorAt({100, 100}), white);

    box.fill(Path::rectangle({50, 50, 100, 100}), {0}).setFilter(Blur{.blur = 10, .quality = 3});
    // These two pixels mirror each other about the box's edge at 50, so what one loses the other
    // gains.
    EXPECT_NEAR(greenOf(colorAt({49, 100})) + greenOf(colorAt({50, 100})), 255, 4);
    EXPECT_THAT(greenOf(colorAt({45, 100})), testing::AllOf(testing::Gt(160), testing::Lt(240)));
}

TEST_F(Rendering, OnlyObjectsThatAreAlikeInAllShareTheirFiltering)
{
    const auto addKey = [&](double x, Color face, Color glow) {
        auto& key = addBox(stage(), {0, 0, 30, 30}, face);
        key.setFilter(Glow{.color = glow, .blur = 8, .strength = 10});
        key.setPosition({x, 50});
    };
    // The first two are alike and may share one filtered layer; the third differs from them only
    // in its glow and the fourth only in its face, so neither may take over that layer.
    addKey(10, 0, red);
    addKey(60, 0, red);
    addKey(110, 0, blue);
    addKey(160, blue, red);

    EXPECT_EQ(colorAt({59, 65}), red);
    EXPECT_EQ(colorAt({109, 65}), blue);
    EXPECT_EQ(colorAt({175, 65}), blue);
}

TEST_F(Rendering, AStillScreenPaintsNothingAndAMovedObjectIsNotFilteredAgain)
{
    auto& key = stage().add<Container>();
    auto& face = addBox(key, {0, 0, 30, 30}, red);
    face.setFilter(Glow{});
    EXPECT_EQ(phone().paint().layersRendered, 1);

    key.setX(0);
    wait(1s);
    EXPECT_THAT(phone().paint().areas, testing::IsEmpty());
    EXPECT_EQ(phone().runtime().nextDue(), std::nullopt);

    key.setPosition({100.3, 100});
    face.setAlpha(0.5);
    const Frame moved = phone().paint();
    EXPECT_EQ(moved.layersRendered, 0);
    // The old place and the new one are painted as separate areas; one area round both would be
    // over 100 wide.
    EXPECT_THAT(moved.areas, testing::Each(testing::Field(&Rect::width, testing::Lt(45))));
    EXPECT_NEAR(greenOf(colorAt({115, 115})), 128, 2);

    face.fill(Path::circle({15, 15}, 5), {blue});
    EXPECT_EQ(phone().paint().layersRendered, 1);
}

TEST_F(Rendering, WhatIsCoveredMaskedOrOffScreenIsSkipped)
{
    addBox(stage(), {10, 10, 20, 20}, red).setFilter(Glow{});
    addBox(stage(), {0, 0, 200, 200}, blue);
    addBox(stage(), {300, 10, 20, 20}, red).setFilter(Glow{});
    auto& window = stage().add<Container>();
    window.setMask(Path::rectangle({0, 0, 50, 50}));
    addBox(window, {100, 100, 20, 20}, red).setFilter(Glow{});

    const Frame frame = phone().paint();
    // Only the blue box is painted: it hides the white background and the first red box, the
    // second lies beyond the 200 wide screen, and the third lies outside the mask.
    EXPECT_EQ(frame.objectsPainted, 1);
    EXPECT_EQ(frame.layersRendered, 0);
}

TEST_F(Rendering, APartialRepaintEqualsAFullOne)
{
    auto& window = stage().add<Container>();
    window.setMask(Path::rectangle({20, 20, 120, 120}));
    auto& porthole = stage().add<Container>();
    porthole.setMask(Path::circle({120, 120}, 60));
    auto& shadowed = window.add<Container>();
    shadowed.setFilter(DropShadow{.distance = 6, .blur = 6, .quality = 3});
    auto& text = stage().add<TextField>(TextField::Options{
        .autoSize = true,
        .format = {.font = {"app:/fonts/RobotoCondensed-Regular.ttf", "Roboto Condensed"}, .size = 24}});
    const std::vector<DisplayObject*> objects{
        &window,
        &porthole,
        &shadowed,
        &text,
        &addBox(window, {0, 0, 90, 90}, red),
        &addBox(shadowed, {0, 0, 30, 20}, blue, 0.5),
        &porthole.add<Shape>().stroke(Path::circle({60, 60}, 40), {blue, 7}),
        &stage().add<Bitmap>(stripes(40).scaled({9, 9}))};

    // The fixed seed and the bare numbers of the engine, which the standard defines, give the same
    // steps on each run, so a failing step can be repeated.
    std::mt19937 random(7);
    const auto upTo = [&](double most) { return most * static_cast<double>(random() % 1000) / 1000; };
    for (int step = 0; step < 120; ++step) {
        DisplayObject& object = *objects[random() % objects.size()];
        const std::function<void()> changes[]{[&] { object.setPosition({upTo(90), upTo(90)}); },
                                              [&] { object.setRotation(random() % 2 ? 0 : upTo(40)); },
                                              [&] { object.setScale(0.5 + upTo(1)); },
                                              [&] { object.setAlpha(random() % 2 ? 1 : upTo(1)); },
                                              [&] { object.setVisible(random() % 4 != 0); },
                                              [&] { text.setText(std::to_string(random() % 10000)); }};
        changes[random() % std::size(changes)]();

        const Picture partial = phone().screenshot();
        // The size stays the same; the call is there to have everything painted again, not just
        // what the step changed.
        stage().resize(stage().size());
        // Qt's interpolation of a turned picture starts at the clip's edge, and so rounds a little
        // differently.
        ASSERT_LE(difference(partial, phone().screenshot()), 2) << "step " << step;
    }
}

TEST_F(Rendering, AShrunkPictureIsAveragedNotSampled)
{
    auto& bitmap = stage().add<Bitmap>(stripes(600));
    // 600 columns on 75 pixels put four black and four white ones in each, so averaging gives
    // about 128 where sampling would give 0 or 255.
    bitmap.stretchTo({50, 50, 75, 75});
    for (const double degrees : {0, 10}) {
        bitmap.setRotation(degrees);
        for (double x = 70; x < 80; ++x)
            EXPECT_NEAR(greenOf(colorAt({x, 90})), 128, 8);
    }
}

TEST_F(Rendering, ASnapshotTakesItsOwnTransformAndClip)
{
    auto& drawing = stage().add<Container>();
    drawing.setPosition({500, 500});
    addBox(drawing, {0, 0, 10, 5}, red);
    addBox(drawing, {0, 0, 10, 5}, white, 0.01);

    // The drawing's own position is ignored. Scaled, turned and moved, the box covers x 5 to 20
    // and y 0 to 30: {10, 25} is cut off by the clip at 20 and {25, 15} misses the box, so both
    // stay transparent.
    const Picture picture = snapshot(drawing, {.size = {40, 40},
                                               .matrix = Matrix{}.scaled(3).rotated(90).translated({20, 0}),
                                               .clip = Rect{0, 0, 40, 20}});
    EXPECT_EQ(picture.pixel(10, 15), 0xFFFF0000) << "a touch area must not tint what is under it";
    EXPECT_EQ(picture.pixel(10, 25), 0);
    EXPECT_EQ(picture.pixel(25, 15), 0);
}

TEST_F(Rendering, DrawingOnAPictureLooksLikeASnapshotAndLeavesNoTrace)
{
    // Larger than a band of the drawing, and striped, so that a mark out of place shows.
    Picture picture = stripes(900);
    const Picture before = picture.cropped(0, 0, picture.size());
    const auto addMarks = [](Container& marks) {
        marks.add<Shape>().stroke(Path::line({20, 30}, {870, 880}), {red, 25, LineCap::Flat});
        addBox(marks, {300, 100, 400, 200}, blue, 0.5);
        auto& words = marks.add<TextField>(TextField::Options{
            .width = 400,
            .height = 80,
            .format = {.font = {"app:/fonts/RobotoCondensed-Regular.ttf", "Roboto Condensed"}, .size = 60}});
        words.setText("Damp corner");
        words.setPosition({100, 600});
        words.setRotation(-30);
    };
    Container whole;
    whole.add<Bitmap>(picture);
    addMarks(whole);
    const Picture expected = snapshot(whole, {.size = picture.size(), .background = white});

    Container marks;
    addMarks(marks);
    // The worst value, so the check below fails if the callback is never called.
    int unlike = 255;
    whileDrawnOn(picture, marks, [&](const Picture& drawn) { unlike = difference(drawn, expected); });
    // Drawn in bands, a slanting edge may come out a few shades apart.
    EXPECT_LE(unlike, 8);
    EXPECT_TRUE(picture == before);
}

TEST_F(Rendering, DrawingOnAPictureThatRunsOutOfMemoryAnywhereLeavesNoTrace)
{
    Picture picture = stripes(900);
    const Picture before = picture.cropped(0, 0, picture.size());
    Container marks;
    marks.add<Shape>().stroke(Path::line({20, 30}, {870, 880}), {red, 25, LineCap::Flat});

    // Memory runs out after each number of blocks in turn, until the drawing needs no more.
    bool ranOut = true;
    int blocks = 0;
    for (; ranOut; ++blocks) {
        ASSERT_LT(blocks, 10'000);
        bool drawn = false;
        {
            const ScarceMemory memory(blocks);
            whileDrawnOn(picture, marks, [&](const Picture& drawing) {
                drawn = static_cast<bool>(drawing);
                // The line runs along y = x + 10, so {450, 450} is about 7 from its middle and
                // well within its half width of 12.5.
                EXPECT_TRUE(!drawn || drawing.pixel(450, 450) == 0xFFFF0000);
            });
            ranOut = memory.ranOut();
        }
        EXPECT_NE(drawn, ranOut) << "after " << blocks << " blocks";
        ASSERT_TRUE(picture == before) << "after " << blocks << " blocks";
    }
    // The loop leaves blocks one past the last count tried, so this asks that the runs with 0 and
    // with 1 block both ran out.
    EXPECT_GT(blocks, 2) << "what the drawing keeps must come from memory that can run out";
}

TEST_F(Rendering, AbsurdNumbersHarmNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto& shape = stage().add<Shape>().stroke(Path::line({0, 0}, {nan, 5}).lineTo({3e9, 1e12}), {red, 1e6});
    shape.setPosition({nan, 1});
    shape.setScale(0);
    shape.setFilter(Glow{});
    phone().tap({1, 1});
    EXPECT_EQ(colorAt({100, 100}), white);
    shape.setScale(1e9);
    phone().paint();
    // One coordinate that is not a number rejects the whole point, so the 1 is not taken either.
    EXPECT_EQ(shape.position(), Point{});
}

} // namespace
} // namespace tindrel
