#include "dimensioning/elements/ElementGeometry.h"

#include "runtime/core/Arithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>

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

} // namespace tindrel
