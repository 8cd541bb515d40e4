#include "dimensioning/canvas/ElementDrag.h"

#include "dimensioning/elements/ElementGeometry.h"
#include "runtime/core/Arithmetic.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tindrel {
namespace {

using Kind = DimensionElement::Kind;

/// A turn of more degrees than this fixes an angle's vertex.
constexpr double leastTurn = 18;
/// Straight lines that cross at fewer degrees than this meet at no place that a finger could mean.
constexpr double leastCrossing = 5;
/// How far a steady finger strays from the line that it means to draw, in pixels of the screen.
constexpr double steadiness = 2;

Point rounded(Point point)
{
    return {roundHalfUp(point.x), roundHalfUp(point.y)};
}

/// Between two lines through one point, whichever way each runs: 0 to 90 degrees.
double degreesBetween(double direction, double other)
{
    return std::abs(std::remainder(direction - other, 180));
}

/// Of the places on the way, the first of those farthest from the straight line between the two points.
std::size_t cornerOf(const std::vector<Point>& way, Point start, Point end)
{
    const auto corner =
        std::ranges::max_element(way, {}, [&](Point place) { return distanceFromPath(place, start, end); });
    return static_cast<std::size_t>(corner - way.begin());
}

double cross(Point a, Point b)
{
    return a.x * b.y - a.y * b.x;
}

/// A straight line, through a point and along a direction of length 1.
struct Line {
    Point through;
    Point along;
};

/// The straight line from which the places lie least far, measured square to it: through their middle,
/// along the direction in which they spread the most. Nothing for places too close together to point
/// anywhere.
std::optional<Line> lineThrough(std::span<const Point> places, double shortest)
{
    if (places.size() < 2 || distance(places.front(), places.back()) < shortest)
        return std::nullopt;

    Point middle;
    for (const Point place : places)
        middle = middle + place * (1.0 / static_cast<double>(places.size()));
    double xx = 0;
    double yy = 0;
    double xy = 0;
    for (const Point place : places) {
        const Point away = place - middle;
        xx += away.x * away.x;
        yy += away.y * away.y;
        xy += away.x * away.y;
    }
    const double direction = std::atan2(2 * xy, xx - yy) / 2;
    return Line{middle, {std::cos(direction), std::sin(direction)}};
}

std::optional<Point> crossing(const Line& a, const Line& b)
{
    const double sine = cross(a.along, b.along);
    if (std::abs(sine) < std::sin(toRadians(leastCrossing)))
        return std::nullopt;
    return a.through + a.along * (cross(b.through - a.through, b.along) / sine);
}

/// The places that lie as near to the line as a steady finger keeps to the line that it draws.
std::vector<Point> placesOn(const Line& line, std::span<const Point> places, double steady)
{
    std::vector<Point> on;
    std::ranges::copy_if(places, std::back_inserter(on), [&](Point place) {
        return distanceFromPath(place, line.through, line.through + line.along) < steady;
    });
    return on;
}

/// The line of one arm of a stroke, from its places on the way and the rough corner. When they all lie
/// on one line, the finger drew the arm straight up to the corner, and each place counts, however short
/// the arm: the nearer a place is to the vertex, the better it tells where that lies. Otherwise the places
/// near the corner belong to neither arm, for there the finger rounds the corner or runs past it and
/// back; and an arm too short to do without them tells nothing.
std::optional<Line> armLine(std::span<const Point> arm, Point corner, double nearCorner, double steady)
{
    const auto whole = lineThrough(arm, 0);
    if (!whole)
        return std::nullopt;
    if (placesOn(*whole, arm, steady).size() == arm.size()) {
        if (placesOn(*whole, {&corner, 1}, steady).empty())
            return whole;
        std::vector<Point> withCorner(arm.begin(), arm.end());
        withCorner.push_back(corner);
        return lineThrough(withCorner, 0);
    }

    std::vector<Point> away;
    std::ranges::copy_if(arm, std::back_inserter(away),
                         [&](Point place) { return distance(place, corner) >= nearCorner; });
    return lineThrough(away, nearCorner);
}

/// Where the two arms of a stroke meet, on the photo. Nothing when an arm has too few places to tell its
/// way, or the arms run nearly alike.
std::optional<Point> meetingOfArms(const std::vector<Point>& way, std::size_t corner, double pixel,
                                   const Tolerances& tolerances)
{
    const std::span<const Point> all{way};
    // As near to the corner as a finger must come to grab a point.
    const double nearCorner = tolerances.sensitivityOnCircle * pixel;
    const double steady = steadiness * pixel;
    const auto firstArm = armLine(all.first(corner), way[corner], nearCorner, steady);
    const auto secondArm = armLine(all.subspan(corner + 1), way[corner], nearCorner, steady);
    if (!firstArm || !secondArm)
        return std::nullopt;

    // A vertex beyond the photo is out of a finger's reach, and one at -1 would read as unset.
    const auto vertex = crossing(*firstArm, *secondArm);
    if (!vertex || !Rect::of(tolerances.photo).contains(rounded(*vertex)))
        return std::nullopt;
    return rounded(*vertex);
}

/// The nearest shift to the right or left after which no point reads as unset: that would hide a callout,
/// and cost an angle its arm.
int safeShift(const DimensionElement& element, int shift)
{
    if (element.kind() == Kind::Callout)
        return std::max(shift, -element.x2);

    constexpr int unset = DimensionElement::unset;
    const auto getsUnset = [&](int x) { return x != unset && x + shift == unset; };
    while (element.kind() == Kind::Angle && (getsUnset(element.x2) || getsUnset(element.x3)))
        ++shift;
    return shift;
}

} // namespace

ElementDrag::ElementDrag(DimensionElement element, int movement, Point touch, const Tolerances& tolerances)
    : element_(std::move(element)), movement_(movement), tolerances_(tolerances), touch_(touch),
      grip_(touch - element_.p1())
{
    // A new angle's first arm starts at the touch itself, of which P1 keeps only the whole pixels; a drag
    // of the vertex of an angle without a second arm goes on drawing the first arm from P1.
    if (isDrawingFirstArm())
        way_.push_back(element_.hasP2() ? element_.p1() : touch);
}

ElementDrag ElementDrag::drawing(DimensionElement model, Point touch, const Tolerances& tolerances)
{
    model.setPoint(Movement::p1, touch);
    if (model.kind() == Kind::Line)
        model.setPoint(Movement::p2, touch + Point{1, 1});
    else
        model.x2 = model.y2 = model.x3 = model.y3 = DimensionElement::unset;

    ElementDrag drag(std::move(model), Movement::p2, touch, tolerances);
    drag.textInitialDrawing = drag.element_.kind() == Kind::Callout;
    return drag;
}

void ElementDrag::moveTo(Point touch)
{
    touch_ = touch;
    if (isDrawingFirstArm()) {
        way_.push_back(touch);
        if (element_.hasP2())
            watchForTurn();
    } else if (roughCorner_ && secondArmGrows()) {
        way_.push_back(touch);
        placeVertex();
    }
    follow();
}

/// The finger lifts where it last moved to, so that place has already refined the vertex.
void ElementDrag::finish()
{
    follow();
}

bool ElementDrag::isDrawingFirstArm() const
{
    return element_.kind() == Kind::Angle && movement_ == Movement::p2 && !element_.hasP3();
}

void ElementDrag::watchForTurn()
{
    if (distance(element_.p1(), touch_) * tolerances_.scale <= tolerances_.shortestArm)
        return;

    const double direction = directionAngle(element_.p1(), touch_);
    if (!lastAngleMovement)
        lastAngleMovement = direction;
    else if (degreesBetween(direction, *lastAngleMovement) > leastTurn) {
        // By now the finger is well along the second arm, since seen from the start of the first the turn
        // grows only slowly. The rough corner is the place on the way farthest from the line to the finger.
        roughCorner_ = cornerOf(way_, element_.p1(), touch_);
        movement_ = Movement::p3;
        placeVertex();
    }
}

/// Only a finger that goes on away from the corner draws more of the second arm; one that wanders back
/// to place P3 does not bend it.
bool ElementDrag::secondArmGrows() const
{
    const Point corner = way_[*roughCorner_];
    return distance(touch_, corner) > distance(way_.back(), corner);
}

/// The vertex is where the arms meet, which a quick finger leaves between two samples, and a rough one
/// runs past or rounds. Where the arms tell no such place, it is the rough corner itself.
void ElementDrag::placeVertex()
{
    // The arms are fitted as they show on the screen, zoomed or not.
    const double pixel = 1 / (tolerances_.scale * tolerances_.zoom);
    const auto vertex = meetingOfArms(way_, *roughCorner_, pixel, tolerances_);
    element_.setPoint(Movement::p2, vertex.value_or(way_[*roughCorner_]));
}

void ElementDrag::follow()
{
    if (movement_ == Movement::whole)
        carryWhole();
    else if (element_.kind() == Kind::Callout && movement_ >= Movement::firstPointer)
        element_.attachments[static_cast<std::size_t>(movement_ - Movement::firstPointer)] = rounded(touch_);
    else
        element_.setPoint(movement_, touch_);
}

/// The way is reckoned from the grip rather than from the last move, so no fraction is ever lost.
/// The pointers of a callout stay on what they point at.
void ElementDrag::carryWhole()
{
    Point shift = rounded(touch_ - grip_ - element_.p1());
    shift.x = safeShift(element_, toInt(shift.x));

    const bool isAngle = element_.kind() == Kind::Angle;
    element_.setPoint(Movement::p1, element_.p1() + shift);
    if (!isAngle || element_.hasP2())
        element_.setPoint(Movement::p2, element_.p2() + shift);
    if (isAngle && element_.hasP3())
        element_.setPoint(Movement::p3, element_.p3() + shift);
}

} // namespace tindrel
