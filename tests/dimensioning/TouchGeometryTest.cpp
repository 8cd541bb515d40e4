#include "dimensioning/canvas/ElementDrag.h"
#include "dimensioning/elements/ElementGeometry.h"
#include "runtime/core/Arithmetic.h"
#include "tests/dimensioning/AngleStrokes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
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

TEST(ElementDrag, AQuickOrRoughStrokeReadsAsTheAngleItDraws)
{
    // As the editor has them for a photo 720 pixels wide, with arms of the same size on the glass.
    const struct {
        const char* screen;
        Tolerances tolerances;
        double firstArm;
        double secondArm;
    } screens[]{
        {"480x854",
         {.scale = 480.0 / 720,
          .sensitivity = 25,
          .sensitivityOnCircle = 30,
          .shortestArm = 50,
          .photo = {720, 960}},
         160,
         200},
        {"1080x2400",
         {.scale = 1080.0 / 720,
          .sensitivity = 63,
          .sensitivityOnCircle = 75,
          .shortestArm = 126,
          .photo = {720, 960}},
         402,
         503},
    };
    for (const auto& [screen, within, firstArm, secondArm] : screens) {
        const double pixel = 1 / within.scale;
        for (const AngleStroke& angle : anglesByHand({360, 480}, firstArm * pixel, secondArm * pixel, pixel))
            EXPECT_LT(misreading(stroke("angle", angle.way, within), angle), 2)
                << angle.what << " on " << screen;
    }
}

TEST(ElementDrag, AQuickStrokeReadsTheSameAtEveryZoom)
{
    // As the editor has them for a camera's photo 3000 pixels wide, which it shows across the screen.
    constexpr double photoWidth = 3000;
    const struct {
        const char* screen;
        Tolerances fitted;
    } screens[]{
        {"480x854",
         {.scale = 480 / photoWidth, .sensitivity = 25, .sensitivityOnCircle = 30, .shortestArm = 50}},
        {"1080x2400",
         {.scale = 1080 / photoWidth, .sensitivity = 63, .sensitivityOnCircle = 75, .shortestArm = 126}},
    };
    constexpr double zooms[]{1, 2, 4};
    constexpr double spacings[]{8, 16, 24, 32, 48, 64};
    // Those that the turn of the finger does not fix, by screen and zoom: the small ones on a zoomed photo,
    // for the turn is seen from far enough away on the fitted photo only.
    constexpr int untakenStrokes[][std::size(zooms)]{{3720, 7584, 12056}, {8699, 12750, 14848}};
    // A finger that strays by a pixel can tilt an arm of a few samples by more than a steady one.
    constexpr double steadyError = 2;
    constexpr double wanderingError = 5;

    std::ostringstream table;
    table << std::fixed << std::setprecision(2)
          << "worst error in degrees by spacing, steady and wandering, and the strokes not taken\n";
    for (std::size_t size = 0; size < std::size(screens); ++size) {
        const auto& [screen, fitted] = screens[size];
        for (std::size_t zoomed = 0; zoomed < std::size(zooms); ++zoomed) {
            Tolerances within = fitted;
            within.zoom = zooms[zoomed];
            const double pixel = 1 / (fitted.scale * within.zoom);
            // The photo reaches far enough around the corner to hold every stroke.
            const Point corner{1000 * pixel, 1000 * pixel};
            within.photo = {toInt(2 * corner.x), toInt(2 * corner.y)};

            // By the finger's wandering and the spacing, the error and the stroke that reads worst.
            std::map<std::pair<bool, double>, std::pair<double, std::string>> worst;
            int untaken = 0;
            for (const AngleStroke& angle : quickAngles(corner, pixel)) {
                const DimensionElement drawn = stroke("angle", angle.way, within);
                if (!drawn.hasP3()) {
                    ++untaken;
                    continue;
                }
                auto& [error, what] = worst[{angle.wanders, angle.spacing}];
                std::tie(error, what) =
                    std::max(std::pair{error, what}, {misreading(drawn, angle), angle.what});
            }
            EXPECT_EQ(untaken, untakenStrokes[size][zoomed]) << screen << " zoomed " << within.zoom;
            table << screen << " zoom " << within.zoom << ":";
            for (const double spacing : spacings) {
                const auto& [steady, steadily] = worst[{false, spacing}];
                const auto& [wandering, wanderingly] = worst[{true, spacing}];
                EXPECT_LT(steady, steadyError) << steadily << " on " << screen << " zoomed " << within.zoom;
                EXPECT_LT(wandering, wanderingError)
                    << wanderingly << " on " << screen << " zoomed " << within.zoom;
                table << " " << spacing << " px " << steady << " / " << wandering << ";";
            }
            table << " not taken " << untaken << "\n";
        }
    }
    if (testing::Test::HasFailure())
        std::cout << table.str();
}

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
