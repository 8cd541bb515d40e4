#include "dimensioning/canvas/ElementDrag.h"
#include "dimensioning/elements/ElementGeometry.h"
#include "runtime/core/Arithmetic.h"
#include "tests/dimensioning/AngleStrokes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <numbers>
#include <sstream>
#include <tuple>

namespace tindrel {
namespace {

/// In pixels of the photo: 50 for lines, 60 for points, and 100 for the first arm.
constexpr Tolerances tolerances{
    .scale = 0.5, .sensitivity = 25, .sensitivityOnCircle = 30, .shortestArm = 50, .photo = {4000, 3000}};
constexpr std::optional<int> miss;

const DimensionElement line{.x1 = 100, .y1 = 100, .x2 = 500, .y2 = 100};
const DimensionElement angle{
    .tip = "angle", .x1 = 500, .y1 = 100, .x2 = 100, .y2 = 100, .x3 = 100, .y3 = 500};
const DimensionElement callout{.tip = "text",
                               .x1 = 100,
                               .y1 = 50,
                               .x2 = 500,
                               .y2 = 350,
                               .attachments = {{700, 700}, {740, 700}, {300, 200}}};
const DimensionElement dot{.x1 = 100, .y1 = 100, .x2 = 100, .y2 = 100};
const DimensionElement dotAngle{
    .tip = "angle", .x1 = 100, .y1 = 100, .x2 = 100, .y2 = 100, .x3 = -1, .y3 = -1};

DimensionElement stroke(std::string tip, const std::vector<Point>& way, const Tolerances& within = tolerances)
{
    auto drag = ElementDrag::drawing({.tip = std::move(tip)}, way.front(), within);
    for (auto point = way.begin() + 1; point != way.end(); ++point)
        drag.moveTo(*point);
    drag.finish();
    return drag.element();
}

/// The way of a finger that draws two arms as a person would, with a move every few pixels.
std::vector<Point> armsThrough(Point start, Point corner, Point end)
{
    constexpr int movesPerArm = 100;
    std::vector<Point> way;
    for (const auto& [from, to] : {std::pair{start, corner}, std::pair{corner, end}}) {
        for (int move = 0; move < movesPerArm; ++move)
            way.push_back(from + (to - from) * (move / static_cast<double>(movesPerArm)));
    }
    way.push_back(end);
    return way;
}

DimensionElement dragged(const DimensionElement& element, int movement, Point from, Point to)
{
    ElementDrag drag(element, movement, from, tolerances);
    drag.moveTo(to);
    drag.finish();
    return drag.element();
}

TEST(Picking, TakesTheNearestElementWithinReach)
{
    const DimensionElement lowerLine{.x1 = 100, .y1 = 140, .x2 = 500, .y2 = 140};
    const struct {
        const char* what;
        DimensionElements elements;
        Point touch;
        std::optional<int> picked;
    } cases[]{
        {"beside a line", {line}, {300, 149}, 0},
        {"at the tolerance", {line}, {300, 150}, miss},
        {"beyond its end", {line}, {501, 100}, miss},
        {"the nearer line", {line, lowerLine}, {300, 121}, 1},
        {"of equals the first", {line, lowerLine}, {300, 120}, 0},
        {"a second arm", {angle}, {110, 400}, 0},
        {"between the arms", {angle}, {300, 300}, miss},
        {"a line of no length", {dot}, {130, 130}, 0},
        {"far from that", {dot}, {140, 140}, miss},
        {"an arm of no length", {dotAngle}, {130, 130}, 0},
        {"a box over a line", {line, callout}, {300, 100}, 1},
        {"a line over a box", {callout, line}, {300, 110}, 1},
        {"a corner", {callout}, {559, 350}, 0},
        {"a pointer's end", {callout}, {700, 749}, 0},
        {"too far to pick a pointer", {callout}, {700, 755}, miss},
        {"an unknown kind", {{.tip = "circle"}}, {0, 0}, miss},
    };
    for (const auto& [what, elements, touch, picked] : cases)
        EXPECT_EQ(pick(elements, touch, tolerances), picked) << what;
}

TEST(Picking, GrabsAPointOfTheSelectedElement)
{
    const struct {
        const char* what;
        DimensionElement element;
        Point touch;
        std::optional<int> movement;
    } cases[]{
        {"a line's start", line, {45, 100}, Movement::p1},
        {"its end", line, {490, 120}, Movement::p2},
        {"its middle", line, {300, 100}, miss},
        {"near an end but off the line", line, {100, 155}, miss},
        {"ends that are equally near", dot, {110, 100}, Movement::p2},
        {"a vertex", angle, {110, 110}, Movement::p2},
        {"a second arm's end", angle, {100, 520}, Movement::p3},
        {"points that are equally near", dotAngle, {110, 100}, Movement::whole},
        {"a corner from inside", callout, {120, 70}, Movement::p1},
        {"a corner from outside", callout, {520, 370}, Movement::p2},
        {"a pointer's end under the box", callout, {300, 200}, Movement::whole},
        {"a pointer that is too far to pick", callout, {700, 755}, Movement::firstPointer},
        {"of two pointers the last", callout, {700, 700}, Movement::firstPointer + 1},
        {"beside a callout", callout, {600, 200}, miss},
    };
    for (const auto& [what, element, touch, movement] : cases)
        EXPECT_EQ(grab(element, touch, tolerances), movement) << what;
}

TEST(ElementDrag, ATapLeavesAnElementOfNoSize)
{
    EXPECT_EQ(stroke("line", {{100.9, 100.2}}), dot);
    EXPECT_EQ(stroke("angle", {{100.9, 100.2}}), dotAngle);
}

TEST(ElementDrag, ATurnOfTheStrokeFixesTheVertex)
{
    const DimensionElement drawn =
        stroke("angle", {{0, 0}, {50, 0}, {200, 0}, {400, 0}, {400, 140}, {400, 400}});
    EXPECT_EQ(drawn.anglePoints(), (std::vector<Point>{{0, 0}, {400, 0}, {400, 400}}));
}

TEST(ElementDrag, TheVertexLiesAtTheCornerOfTheStrokeAndNotWhereTheTurnWasSeen)
{
    // The first arm runs 500 pixels to the left, and the second 460 pixels on.
    const Point corner{600, 300};
    const struct {
        double degrees;
        Point end;
    } angles[]{{90, {600, 760}}, {45, {925, 625}}, {135, {275, 625}}};
    for (const auto& [degrees, end] : angles) {
        const DimensionElement drawn = stroke("angle", armsThrough({1100, 300}, corner, end));
        EXPECT_LT(distance(drawn.p2(), corner), 3) << degrees;
        EXPECT_NEAR(arcOf(drawn).sweep, degrees, 1) << degrees;
        EXPECT_EQ(drawn.p3(), end) << degrees;
    }
}

/// The screen's size relative to the design screen.
double sizeOf(PixelSize screen)
{
    return std::sqrt(screen.width * screen.height / (480.0 * 854));
}

/// The tolerances of the editor on that screen, sized as the app sizes them, for a photo shown at that scale.
Tolerances onScreen(PixelSize screen, double scale, PixelSize photo = {})
{
    const auto sized = [screen](double units) { return std::max(1.0, std::round(units * sizeOf(screen))); };
    return {.scale = scale,
            .sensitivity = sized(25),
            .sensitivityOnCircle = sized(30),
            .shortestArm = sized(50),
            .photo = photo};
}

std::string nameOf(PixelSize screen)
{
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

class ElementDragOnScreen : public testing::TestWithParam<PixelSize> {};

TEST_P(ElementDragOnScreen, AQuickOrRoughStrokeReadsAsTheAngleItDraws)
{
    // As the editor has them for a photo 720 pixels wide, which it shows across the screen, with arms of
    // the same size on the glass.
    const PixelSize screen = GetParam();
    const Tolerances within = onScreen(screen, screen.width / 720.0, {720, 960});
    const double pixel = 1 / within.scale;
    const double firstArm = std::round(160 * sizeOf(screen));
    const double secondArm = std::round(200 * sizeOf(screen));
    for (const AngleStroke& angle : anglesByHand({360, 480}, firstArm * pixel, secondArm * pixel, pixel))
        EXPECT_LT(misreading(stroke("angle", angle.way, within), angle), 2) << angle.what;
}

INSTANTIATE_TEST_SUITE_P(, ElementDragOnScreen, testing::Values(PixelSize{480, 854}, PixelSize{1080, 2400}),
                         [](const auto& info) { return nameOf(info.param); });

/// Whether the turn test of a stroke in angle mode takes the stroke, by the rule itself. The finger comes
/// down on P1, which keeps only the whole pixels, and its first move places the vertex. Each later place
/// that lies farther from P1 than the shortest arm, on the screen of the fitted photo, has an inclination
/// from P1. The first of those is the reference, and a later one that differs from it by more than 18
/// degrees fixes the vertex. Inclinations are those of lines, which run either way.
bool turnTestTakes(const std::vector<Point>& way, const Tolerances& within)
{
    const Point p1{std::trunc(way.front().x), std::trunc(way.front().y)};
    std::optional<double> reference;
    for (std::size_t move = 2; move < way.size(); ++move) {
        const Point away = way[move] - p1;
        if (std::hypot(away.x, away.y) * within.scale <= within.shortestArm)
            continue;
        const double inclination = away.x == 0 ? 90 : std::atan(away.y / away.x) * 180 / std::numbers::pi;
        if (!reference)
            reference = inclination;
        else if (std::abs(std::remainder(inclination - *reference, 180)) > 18)
            return true;
    }
    return false;
}

struct ZoomedScreen {
    PixelSize screen;
    double zoom;
};

void PrintTo(const ZoomedScreen& zoomed, std::ostream* out)
{
    *out << nameOf(zoomed.screen) << " zoomed " << zoomed.zoom;
}

class ElementDragZoomed : public testing::TestWithParam<ZoomedScreen> {};

TEST_P(ElementDragZoomed, AQuickStrokeReadsTheSameAtEveryZoom)
{
    // As the editor has them for a camera's photo 3000 pixels wide, which it shows across the screen.
    const auto [screen, zoom] = GetParam();
    Tolerances within = onScreen(screen, screen.width / 3000.0);
    within.zoom = zoom;
    const double pixel = 1 / (within.scale * zoom);
    // The photo reaches far enough around the corner to hold every stroke.
    const Point corner{1000 * pixel, 1000 * pixel};
    within.photo = {toInt(2 * corner.x), toInt(2 * corner.y)};
    // A finger that strays by a pixel can tilt an arm of a few samples by more than a steady one.
    constexpr double steadyError = 2;
    constexpr double wanderingError = 5;

    // By the finger's wandering and the spacing, the strokes taken, and the error and the stroke that reads
    // worst of them.
    struct Worst {
        int taken = 0;
        double error = 0;
        std::string what;
    };
    std::map<std::pair<bool, double>, Worst> worst;
    int untaken = 0;
    int misjudged = 0;
    std::string firstMisjudged;
    for (const AngleStroke& angle : quickAngles(corner, pixel, sizeOf(screen))) {
        const DimensionElement drawn = stroke("angle", angle.way, within);
        Worst& row = worst[{angle.wanders, angle.spacing}];
        if (drawn.hasP3() != turnTestTakes(angle.way, within) && misjudged++ == 0)
            firstMisjudged = angle.what;
        if (!drawn.hasP3()) {
            ++untaken;
            continue;
        }
        ++row.taken;
        std::tie(row.error, row.what) =
            std::max(std::pair{row.error, row.what}, {misreading(drawn, angle), angle.what});
    }
    EXPECT_EQ(misjudged, 0) << "taken or left against the rule, as " << firstMisjudged;
    std::ostringstream table;
    table << std::fixed << std::setprecision(2)
          << "by spacing, the strokes taken and the worst error in degrees, steady and wandering; " << untaken
          << " not taken:";
    // Of every kind of stroke the turn test must take some, or their errors would tell nothing.
    for (const auto& [kind, row] : worst) {
        const auto& [wanders, spacing] = kind;
        EXPECT_GT(row.taken, 0) << spacing << " px apart" << (wanders ? ", wandering" : "");
        EXPECT_LT(row.error, wanders ? wanderingError : steadyError) << row.what;
        table << " " << spacing << " px " << (wanders ? "wandering " : "steady ") << row.taken << " "
              << row.error << ";";
    }
    if (HasFailure())
        std::cout << table.str() << "\n";
}

INSTANTIATE_TEST_SUITE_P(, ElementDragZoomed,
                         testing::Values(ZoomedScreen{{480, 854}, 1}, ZoomedScreen{{480, 854}, 2},
                                         ZoomedScreen{{480, 854}, 4}, ZoomedScreen{{1080, 2400}, 1},
                                         ZoomedScreen{{1080, 2400}, 2}, ZoomedScreen{{1080, 2400}, 4}),
                         [](const auto& info) {
                             return nameOf(info.param.screen) + "_zoom" +
                                    std::to_string(toInt(info.param.zoom));
                         });

TEST(ElementDrag, TheVertexStaysOnThePhotoWhereTheArmsWouldMeetBeyondIt)
{
    // The finger runs into the left edge, along it, and off to the right; the arms' lines cross left of
    // the photo.
    std::vector<Point> way;
    for (int step = 0; step <= 20; ++step)
        way.push_back({40 - 2.0 * step, 10.0 * step});
    for (int step = 1; step <= 4; ++step)
        way.push_back({0, 200 + 10.0 * step});
    for (int step = 1; step <= 20; ++step)
        way.push_back({20.0 * step, 240 + 3.0 * step});
    const DimensionElement drawn = stroke("angle", way);
    ASSERT_TRUE(drawn.hasP3());
    EXPECT_GE(drawn.x2, 0);
}

TEST(ElementDrag, AShortFirstArmStillFindsItsCorner)
{
    // A right angle whose first arm is 40 screen pixels long, too short to leave out the places near its
    // corner; drawn slowly, and quickly with the corner between two samples.
    const Point start{1000, 1000};
    const Point corner{1080, 1000};
    for (const double spacing : {4.0, 32.0}) {
        std::vector<Point> way;
        for (double along = 0; along < 480; along += spacing)
            way.push_back(along < 80 ? start + Point{along, 0} : corner + Point{0, along - 80});
        const DimensionElement drawn = stroke("angle", way);
        ASSERT_TRUE(drawn.hasP3()) << spacing;
        EXPECT_LT(distance(drawn.p2(), corner), 2) << spacing;
    }
}

/// The finger runs right, drops 40 pixels at the end and runs back left, 3 or 10 degrees off the way out.
std::vector<Point> hairpin(double degreesBack)
{
    std::vector<Point> way;
    for (double x = 200; x <= 1000; x += 20)
        way.push_back({x, 400});
    way.push_back({1000, 420});
    for (double x = 1000; x >= 200; x -= 20)
        way.push_back({x, 440 + (1000 - x) * std::tan(toRadians(degreesBack))});
    return way;
}

TEST(ElementDrag, ArmsThatRunNearlyAlikeKeepTheVertexAtTheCornerOfTheStroke)
{
    // Their lines cross 760 pixels right of the hairpin, on the photo.
    const DimensionElement drawn = stroke("angle", hairpin(3));
    ASSERT_TRUE(drawn.hasP3());
    EXPECT_LT(distance(drawn.p2(), {1000, 420}), 30);
}

TEST(ElementDrag, TheVertexStaysOnThePhotoWhereTheArmsWouldMeetRightOfIt)
{
    // The lines of the arms cross 230 pixels right of the hairpin, beyond the photo's right edge.
    Tolerances within = tolerances;
    within.photo = {1100, 800};
    const DimensionElement drawn = stroke("angle", hairpin(10), within);
    ASSERT_TRUE(drawn.hasP3());
    EXPECT_LT(distance(drawn.p2(), {1000, 420}), 30);
}

TEST(ElementDrag, AStrokeWithoutATurnDrawsOneArm)
{
    const std::vector<Point> strokes[]{
        {{500, 500}, {510, 500}, {700, 500}, {900, 625}},             // bends by 17 degrees
        {{500, 500}, {510, 500}, {590, 500}, {500, 590}, {500, 900}}, // turns close to its start
        {{500, 500}, {510, 500}, {900, 500}, {100, 500}},             // comes back the way it went
        {{500, 500}, {500, 490}, {502, 350}, {500, 300}, {498, 200}}, // wavers about the vertical
        {{500, 500}, {490, 500}, {350, 500}, {300, 501}, {200, 499}}, // and about the horizontal
    };
    for (const auto& way : strokes)
        EXPECT_EQ(stroke("angle", way).anglePoints(), (std::vector{way.front(), way.back()}));
}

TEST(ElementDrag, AWholeElementStaysUnderTheFinger)
{
    ElementDrag drag(angle, Movement::whole, {300, 100}, tolerances);
    for (int step = 1; step <= 100; ++step)
        drag.moveTo({300 + step * 0.7, 100 - step * 0.3});
    EXPECT_EQ(drag.element().anglePoints(), (std::vector<Point>{{570, 70}, {170, 70}, {170, 470}}));

    EXPECT_FALSE(dragged(dotAngle, Movement::whole, {100, 100}, {150, 150}).hasP3());
}

TEST(ElementDrag, ACalloutMovesApartFromItsPointers)
{
    const DimensionElement moved = dragged(callout, Movement::whole, {300, 200}, {310, 220});
    EXPECT_EQ(moved.calloutBox(), (Rect{110, 70, 400, 300}));
    EXPECT_EQ(moved.attachments, callout.attachments);

    const DimensionElement aimed = dragged(callout, Movement::firstPointer + 1, {740, 700}, {10.5, 20.4});
    EXPECT_EQ(aimed.attachments[1], (Point{11, 20}));
}

TEST(ElementDrag, NothingVanishesAtTheLeftEdge)
{
    EXPECT_EQ(dragged(angle, Movement::whole, {300, 100}, {199, 100}).anglePoints().size(), 3U);

    const DimensionElement drawnLeftwards{.tip = "text", .x1 = 500, .y1 = 50, .x2 = 100, .y2 = 350};
    EXPECT_EQ(dragged(drawnLeftwards, Movement::whole, {400, 200}, {10, 200}).x2, 0);
}

} // namespace
} // namespace tindrel
