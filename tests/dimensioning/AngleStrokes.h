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
    /// Between the samples of a quick stroke, in screen pixels; 0 for the others.
    double spacing = 0;
    /// Whether the finger strays from the straight way.
    bool wanders = false;
};

/// Angles of 30, 60, 90 and 120 degrees, whose first arm heads right, down, left or up, and whose second
/// turns either way. Each is drawn quickly, with 8 to 48 screen pixels between samples and the corner
/// between two of them; past the corner and back; round it; and shaking. `pixel` is a screen pixel in
/// pixels of the photo.
std::vector<AngleStroke> anglesByHand(Point corner, double firstArm, double secondArm, double pixel);

/// Quick strokes of every angle from 30 to 135 degrees in steps of 15, whose first arm heads right, down,
/// left or up, and whose second turns either way. Each arm is 40 to 300 pixels of the design screen long,
/// times `screenSize`, the screen's size relative to that, and at least twice the spacing, of 8 to 64
/// screen pixels between samples; the corner falls on a sample or between two; and the finger goes
/// straight or wanders by a pixel. The label should show the angle at the corner between where the finger
/// came down and where it lifted.
std::vector<AngleStroke> quickAngles(Point corner, double pixel, double screenSize);

/// How many degrees the label of the drawn angle is off, either way.
double misreading(const DimensionElement& drawn, const AngleStroke& stroke);

} // namespace tindrel
