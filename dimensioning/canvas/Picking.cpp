/*
 * Turns a touch into a choice among elements, then into the part of the chosen one that a drag
 * moves. Choosing ranks elements by a distance that is infinite when out of reach, and walks them
 * in order so that a callout's box can override earlier ones. Grabbing looks at a single element
 * and asks more of a line or an angle: one of its points must be near, not just an arm.
 */
#include "dimensioning/canvas/Picking.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tindrel {

double distanceFromPath(Point touch, Point a, Point b)
{
    // Equal points would otherwise end in 0 / 0 below.
    if (a == b)
        return distance(touch, a);
    const Point along = b - a;
    const Point offset = touch - a;
    // The cross product is a parallelogram's area, so dividing by its base leaves the height. With
    // a (0, 0), b (10, 0) and a touch at (40, 3) that is 30 / 10 = 3, though the touch lies far
    // past b.
    return std::abs(along.x * offset.y - along.y * offset.x) / along.length();
}

namespace {

using Kind = DimensionElement::Kind;

// Fails both reach tests and, as `pick` compares strictly, never becomes the best.
constexpr double outOfReach = std::numeric_limits<double>::infinity();

/// To the nearer arm of an angle, taken as unbounded.
double distanceFromPath3(Point touch, const DimensionElement& angle)
{
    if (!angle.hasP2())
        return outOfReach;
    const double first = distanceFromPath(touch, angle.p1(), angle.p2());
    return angle.hasP3() ? std::min(first, distanceFromPath(touch, angle.p2(), angle.p3())) : first;
}

/// Whether the touch lies beside the segment rather than beyond its ends. On an axis along which the
/// segment is no longer than the tolerance, any place will do.
bool isNear(Point touch, Point a, Point b, const Tolerances& tolerances)
{
    const auto passes = [&](double place, double from, double to) {
        // At scale 0.5 and sensitivity 20, a line from (0, 100) to (200, 100) spans 100 screen
        // pixels across, so x must lie within 0 to 200; its height of 0 leaves y to the caller's
        // distance test.
        const bool isLong = std::abs(to - from) * tolerances.scale > tolerances.sensitivity;
        return !isLong || (std::min(from, to) <= place && place <= std::max(from, to));
    };
    return passes(touch.x, a.x, b.x) && passes(touch.y, a.y, b.y);
}

/// Inside the box or on any of its edges.
bool isInTextPath(Point touch, const DimensionElement& callout)
{
    return callout.calloutBox().nearestTo(touch) == touch;
}

double distanceFromCenter(Point touch, const DimensionElement& callout)
{
    return distance(touch, callout.calloutBox().center());
}

double pickLine(const DimensionElement& line, Point touch, const Tolerances& tolerances)
{
    const double away = distanceFromPath(touch, line.p1(), line.p2());
    if (!tolerances.reachesLine(away) || !isNear(touch, line.p1(), line.p2(), tolerances))
        return outOfReach;
    return away;
}

double pickAngle(const DimensionElement& angle, Point touch, const Tolerances& tolerances)
{
    const double away = distanceFromPath3(touch, angle);
    const bool beside = isNear(touch, angle.p1(), angle.p2(), tolerances) ||
                        (angle.hasP3() && isNear(touch, angle.p2(), angle.p3(), tolerances));
    if (!tolerances.reachesLine(away) || !beside)
        return outOfReach;
    return away;
}

/// From outside its box: by a corner or by a pointer's end.
double pickCallout(const DimensionElement& callout, Point touch, const Tolerances& tolerances)
{
    // Corners and pointer ends have different reaches, but those that pass compete by plain
    // distance.
    double nearest = outOfReach;
    for (const Point corner : {callout.p1(), callout.p2()}) {
        if (const double away = distance(touch, corner); tolerances.reachesPoint(away))
            nearest = std::min(nearest, away);
    }
    for (const Point end : callout.attachments) {
        if (const double away = distance(touch, end); tolerances.reachesLine(away))
            nearest = std::min(nearest, away);
    }
    return nearest;
}

double pickingDistance(const DimensionElement& element, Point touch, const Tolerances& tolerances)
{
    switch (element.kind()) {
    case Kind::Line:
        return pickLine(element, touch, tolerances);
    case Kind::Angle:
        return pickAngle(element, touch, tolerances);
    case Kind::Callout:
        return pickCallout(element, touch, tolerances);
    default:
        return outOfReach;
    }
}

std::optional<int> grabLine(const DimensionElement& line, Point touch, const Tolerances& tolerances)
{
    const double first = distance(touch, line.p1());
    const double second = distance(touch, line.p2());
    if (!tolerances.reachesLine(distanceFromPath(touch, line.p1(), line.p2())) ||
        !tolerances.reachesPoint(std::min(first, second)))
        return std::nullopt;
    // A tie, as on a line of no length, goes to the second point.
    return first < second ? Movement::p1 : Movement::p2;
}

std::optional<int> grabAngle(const DimensionElement& angle, Point touch, const Tolerances& tolerances)
{
    std::vector<double> distances;
    for (const Point point : angle.anglePoints())
        distances.push_back(distance(touch, point));

    const auto nearest = std::ranges::min_element(distances);
    // Without P2 the distance is infinite, so the first test returns before `nearest` is read.
    if (!tolerances.reachesLine(distanceFromPath3(touch, angle)) || !tolerances.reachesPoint(*nearest))
        return std::nullopt;
    // Equal nearest distances, as when two points coincide, single out no point: 5, 5, 9 moves the
    // whole angle, while 9, 4, 7 moves P2.
    if (std::ranges::count(distances, *nearest) > 1)
        return Movement::whole;
    return Movement::p1 + static_cast<int>(nearest - distances.begin());
}

std::optional<int> grabCallout(const DimensionElement& callout, Point touch, const Tolerances& tolerances)
{
    const auto reaches = [&](Point point) { return tolerances.reachesPoint(distance(touch, point)); };
    // The order settles overlaps: a corner within reach wins over the box, and the box over a
    // pointer's end inside it.
    if (reaches(callout.p1()))
        return Movement::p1;
    if (reaches(callout.p2()))
        return Movement::p2;
    if (isInTextPath(touch, callout))
        return Movement::whole;

    const auto& ends = callout.attachments;
    const auto last = std::find_if(ends.rbegin(), ends.rend(), reaches);
    if (last == ends.rend())
        return std::nullopt;
    // The search ran from the back, so the last end within reach wins. `rend - last` is its index
    // plus one: index 1 gives 3 + 2 - 1 = 4.
    return Movement::firstPointer + static_cast<int>(ends.rend() - last) - 1;
}

} // namespace

std::optional<int> pick(const DimensionElements& elements, Point touch, const Tolerances& tolerances)
{
    std::optional<int> picked;
    double best = outOfReach;
    for (int index = 0; const DimensionElement& element : elements) {
        const bool covers = element.kind() == Kind::Callout && isInTextPath(touch, element);
        const double away =
            covers ? distanceFromCenter(touch, element) : pickingDistance(element, touch, tolerances);
        if (covers || away < best) {
            picked = index;
            best = away;
        }
        ++index;
    }
    return picked;
}

std::optional<int> grab(const DimensionElement& element, Point touch, const Tolerances& tolerances)
{
    switch (element.kind()) {
    case Kind::Line:
        return grabLine(element, touch, tolerances);
    case Kind::Angle:
        return grabAngle(element, touch, tolerances);
    case Kind::Callout:
        return grabCallout(element, touch, tolerances);
    default:
        return std::nullopt;
    }
}

} // namespace tindrel
