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

} // namespace tindrel
