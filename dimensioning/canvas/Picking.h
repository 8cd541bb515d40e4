#pragma once

#include "dimensioning/elements/DimensionElement.h"

#include <optional>

// What a touch on the photo takes hold of. Touches and distances are in pixels of the photo.
namespace tindrel {

/// How near a finger must come, in pixels of the screen.
struct Tolerances {
    /// The screen's pixels to one of the photo's.
    double scale = 1;
    /// To a line or an arm; and to a pointer's end, to pick its callout.
    double sensitivity = 0;
    /// To a point.
    double sensitivityOnCircle = 0;
    /// How long the first arm of an angle must be before a turn of the finger counts.
    double shortestArm = 0;
    /// How many times a zoom enlarges the view beyond the fit. The reach of a finger stays that of the fit,
    /// but the arms of an angle are fitted as they show.
    double zoom = 1;
    /// Where a point may go, in pixels of the photo: the photo itself.
    PixelSize photo;

    [[nodiscard]] bool reachesLine(double distance) const { return distance * scale < sensitivity; }
    [[nodiscard]] bool reachesPoint(double distance) const { return distance * scale < sensitivityOnCircle; }
};

/// What a drag moves: all of an element, or one of its points.
namespace Movement {

inline constexpr int whole = 0;
inline constexpr int p1 = 1;
inline constexpr int p2 = 2;
inline constexpr int p3 = 3;
/// The end of a callout's first pointer; those of the others count on from here.
inline constexpr int firstPointer = 3;

} // namespace Movement

/// To the unbounded line through two points, or to the point if they are one.
double distanceFromPath(Point touch, Point a, Point b);

/// The index of the element that a touch selects: the nearest within reach, and of equals the lowest.
/// A callout's box covers what was drawn before it.
std::optional<int> pick(const DimensionElements& elements, Point touch, const Tolerances& tolerances);

/// The `Movement` that a touch starts on the selected element; nothing when it misses.
std::optional<int> grab(const DimensionElement& element, Point touch, const Tolerances& tolerances);

} // namespace tindrel
