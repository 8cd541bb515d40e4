#include "dimensioning/canvas/ElementDrag.h"

#include "dimensioning/elements/ElementGeometry.h"
#include "runtime/core/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace tindrel {
namespace {

using Kind = DimensionElement::Kind;

/// A turn of more degrees than this fixes an angle's vertex.
constexpr double leastTurn = 18;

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
Point cornerOf(const std::vector<Point>& way, Point start, Point end)
{
    return *std::ranges::max_element(way, {},
                                     [&](Point place) { return distanceFromPath(place, start, end); });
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
        firstArm_.push_back(touch);
        if (element_.hasP2())
            watchForTurn();
    }
    follow();
}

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
        // grows only slowly. The corner is the place on the way farthest from the line to the finger.
        element_.setPoint(Movement::p2, cornerOf(firstArm_, element_.p1(), touch_));
        movement_ = Movement::p3;
    }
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
