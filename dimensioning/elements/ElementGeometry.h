#pragma once

#include "dimensioning/elements/DimensionElement.h"

// The arithmetic behind the drawing of elements. Directions are degrees, clockwise from the x axis.
namespace tindrel {

/// From 0 up to 360. From a point to itself it is 270, straight up.
double directionAngle(Point from, Point to);

/// The arc of an angle, which turns clockwise from the first arm to the second.
struct Arc {
    Point vertex;
    double radius = 0;
    double start = 0;
    /// From 0 up to 360.
    double sweep = 0;

    [[nodiscard]] double bisector() const { return start + sweep / 2; }
};

Arc arcOf(const DimensionElement& angle);

/// A stretch along a line.
struct Piece {
    double from = 0;
    double to = 0;

    friend bool operator==(Piece, Piece) = default;
};

/// What is inked of a stroke of that line type. `unit`, the length of a dot, is the stroke's width.
std::vector<Piece> strokePieces(Piece whole, int lineType, double unit);

/// How the new pointers of a callout are laid out, in pixels of the photo.
struct PointerRow {
    /// The height of the first line of places, near the photo's top edge.
    double top = 0;
    /// Between neighbouring places.
    double spacing = 0;
    /// The least room that a new pointer leaves to every other one, so that their rings stay apart.
    double clearance = 0;
    /// That of the ring on a pointer's end, which must stay off the box.
    double ring = 0;
};

/// Where a callout's next new pointer ends: the first place in the photo that keeps the clearance from all
/// of its pointers and its ring off the box. The places run rightwards from the first corner's column, then
/// leftwards from it, and so on along lines further down. With no such place, the one with the most room.
Point placeForPointer(const DimensionElement& callout, const PointerRow& row, const Rect& photo);

} // namespace tindrel
