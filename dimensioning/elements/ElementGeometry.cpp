#include "dimensioning/elements/ElementGeometry.h"

#include "runtime/core/Arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

/// The places for new pointers, a spacing apart within the photo, in the order in which they are taken.
/// Each is reckoned from the start, so that a place comes out the same every time.
std::vector<Point> pointerPlaces(Point start, double spacing, const Rect& photo)
{
    std::vector<Point> places;
    for (int line = 0; start.y + line * spacing <= photo.bottom(); ++line) {
        const double y = start.y + line * spacing;
        for (int step = 0; start.x + step * spacing <= photo.right(); ++step)
            places.push_back({start.x + step * spacing, y});
        for (int step = 1; start.x - step * spacing >= photo.x; ++step)
            places.push_back({start.x - step * spacing, y});
    }
    return places;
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

Point placeForPointer(const DimensionElement& callout, const PointerRow& row, const Rect& photo)
{
    const Point start = photo.nearestTo({static_cast<double>(callout.x1), row.top});
    if (!(row.spacing > 0))
        return start;

    const bool hasBox = callout.x2 > DimensionElement::unset;
    const Rect boxAndRing = callout.calloutBox().inflated(row.ring);
    Point roomiest = start;
    double mostRoom = -1;
    for (const Point place : pointerPlaces(start, row.spacing, photo)) {
        // Under the box a pointer would be hidden, and a touch there takes the whole callout.
        if (hasBox && boxAndRing.contains(place))
            continue;
        double room = std::numeric_limits<double>::infinity();
        for (const Point pointer : callout.attachments)
            room = std::min(room, distance(place, pointer));
        if (room >= row.clearance - roomSlack)
            return place;
        if (room > mostRoom) {
            roomiest = place;
            mostRoom = room;
        }
    }
    return roomiest;
}

} // namespace tindrel
