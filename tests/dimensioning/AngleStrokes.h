#pragma once

#include "dimensioning/elements/DimensionElement.h"

#include <string>
#include <vector>

namespace tindrel {

/// One stroke that draws an angle as a finger on glass does, in pixels of the photo.
struct AngleStroke {
    std::string what;
    std::vector<Point> way;
    /// The degrees that the angle's label should show.
    double degrees = 0;
};

/// Angles of 30, 60, 90 and 120 degrees, whose first arm heads right, down, left or up, and whose second
/// turns either way. Each is drawn quickly, with 8 to 48 screen pixels between samples and the corner
/// between two of them; past the corner and back; round it; and shaking. `pixel` is a screen pixel in
/// pixels of the photo.
std::vector<AngleStroke> anglesByHand(Point corner, double firstArm, double secondArm, double pixel);

/// How many degrees the label of the drawn angle is off, either way.
double misreading(const DimensionElement& drawn, const AngleStroke& stroke);

} // namespace tindrel
