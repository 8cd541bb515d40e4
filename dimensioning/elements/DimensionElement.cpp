/*
 * Interprets the stored fields of a mark: its type name, and which of its points have been placed.
 */
#include "dimensioning/elements/DimensionElement.h"

#include "runtime/core/Arithmetic.h"

namespace tindrel {

DimensionElement::Kind DimensionElement::kind() const
{
    if (tip == "line")
        return Kind::Line;
    if (tip == "angle")
        return Kind::Angle;
    return tip == "text" ? Kind::Callout : Kind::Unknown;
}

// A missing point is skipped and leaves no gap, so a position in the result need not match the
// point's number.
std::vector<Point> DimensionElement::anglePoints() const
{
    std::vector points{p1()};
    if (hasP2())
        points.push_back(p2());
    if (hasP3())
        points.push_back(p3());
    return points;
}

// Any number other than 1 or 2 sets the third point.
void DimensionElement::setPoint(int number, Point place)
{
    (number == 1 ? x1 : number == 2 ? x2 : x3) = toInt(place.x);
    (number == 1 ? y1 : number == 2 ? y2 : y3) = toInt(place.y);
}

} // namespace tindrel
