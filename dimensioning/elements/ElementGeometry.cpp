#include "dimensioning/elements/ElementGeometry.h"

#include "runtime/core/Arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace tindrel {
namespace {

/// In units of the stroke's width.
struct Pattern {
    /// The pieces take these lengths by turns.
    std::array<double, 2> lengths;
    double gap = 0;
    /// Whether what is left at the end gets a shorter piece.
    bool inksRest = true;
};

/// Of the line types from 1 on: dot, dash and dash-dot.
constexpr std::array<Pattern, 3> patterns{{{{1, 1}, 1, false}, {{3, 3}, 2}, {{3, 1}, 2}}};

/// A stroke of more units is longer than any photo. It is drawn solid, which takes no time.
constexpr double mostUnits = 20'000;

/// Places that are a spacing apart may come out a hair closer, in the arithmetic or in a stored text.
constexpr double roomSlack = 1e-6;

/// Each finer grid halves the spacing of the one before.
constexpr int finerGrids = 3;

/// Offers the places for new pointers, a spacing apart within the area, in the order in which they are
/// taken, until `take` takes one. Each is reckoned from the start, so that a place comes out the same every
/// time.
void offerPlaces(Point start, double spacing, const Rect& area, const std::function<bool(Point)>& take)
{
    const auto offerLine = [&](double y) {
        for (int step = 0; start.x + step * spacing <= area.right(); ++step) {
            if (take({start.x + step * spacing, y}))
                return true;
        }
        for (int step = 1; start.x - step * spacing >= area.x; ++step) {
            if (take({start.x - step * spacing, y}))
                return true;
        }
        return false;
    };
    for (int line = 0; start.y + line * spacing <= area.bottom(); ++line) {
        if (offerLine(start.y + line * spacing))
            return;
    }
    for (int line = 1; start.y - line * spacing >= area.y; ++line) {
        if (offerLine(start.y - line * spacing))
            return;
    }
}

/// Where the centre of a ring may lie for the whole ring to be on the photo. On a side too short for that,
/// the middle.
Rect ringCentres(const Rect& photo, double ring)
{
    Rect area = photo.inflated(-ring);
    if (area.width < 0)
        area = {photo.center().x, area.y, 0, area.height};
    if (area.height < 0)
        area = {area.x, photo.center().y, area.width, 0};
    return area;
}

/// The least room that a place leaves to the points; infinite without any.
double roomAt(Point place, const std::vector<Point>& points)
{
    double room = std::numeric_limits<double>::infinity();
    for (const Point point : points)
        room = std::min(room, distance(place, point));
    return room;
}

} // namespace

double directionAngle(Point from, Point to)
{
    if (from == to)
        return 270;
    const double degrees = toDegrees(std::atan2(to.y - from.y, to.x - from.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

Arc arcOf(const DimensionElement& angle)
{
    constexpr double armPerRadius = 2.2;
    const Point vertex = angle.p2();
    const double shorterArm = std::min(distance(vertex, angle.p1()), distance(vertex, angle.p3()));
    const double first = directionAngle(vertex, angle.p1());
    const double second = directionAngle(vertex, angle.p3());
    const double start = first > second ? first - 360 : first;
    return {.vertex = vertex, .radius = shorterArm / armPerRadius, .start = start, .sweep = second - start};
}

std::vector<Piece> strokePieces(Piece whole, int lineType, double unit)
{
    if (lineType < 1 || lineType > std::ssize(patterns) || whole.to - whole.from > mostUnits * unit)
        return {whole};

    const Pattern& pattern = patterns[static_cast<std::size_t>(lineType - 1)];
    std::vector<Piece> pieces;
    for (double from = whole.from; from < whole.to;) {
        const double to = from + pattern.lengths[pieces.size() % 2] * unit;
        if (to <= whole.to || pattern.inksRest)
            pieces.push_back({from, std::min(to, whole.to)});
        from = to + pattern.gap * unit;
    }
    return pieces;
}

Point placeForPointer(double column, const PointerObstacles& obstacles, const PointerRow& row,
                      const Rect& photo)
{
    const Rect area = ringCentres(photo, row.ring);
    const Point start = area.nearestTo({column, row.top});
    if (!(row.spacing > 0))
        return start;

    // A pointer under a box would be hidden, and a touch there takes the whole callout.
    const auto offTheBoxes = [&](Point place) {
        return std::ranges::none_of(obstacles.boxes, [&](const Rect& box) {
            return distance(place, box.nearestTo(place)) < row.ring - roomSlack;
        });
    };
    std::optional<Point> found;
    Point roomiest = start;
    double mostRoom = -1;
    const auto isFree = [&](Point place) {
        if (!offTheBoxes(place))
            return false;
        const double room = roomAt(place, obstacles.points);
        if (room >= row.clearance - roomSlack)
            found = place;
        else if (room > mostRoom) {
            roomiest = place;
            mostRoom = room;
        }
        return found.has_value();
    };
    for (int grid = 0; grid <= finerGrids && !found; ++grid)
        offerPlaces(start, row.spacing / (1 << grid), area, isFree);
    return found.value_or(roomiest);
}

} // namespace tindrel
