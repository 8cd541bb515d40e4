#pragma once

#include "dimensioning/elements/DimensionElement.h"

#include <optional>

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
    /// The height of the first line of places, below the top edge of what is shown of the photo.
    double top = 0;
    /// Between neighbouring places.
    double spacing = 0;
    /// The least room that a new pointer leaves to every point that a touch can take hold of, so that its
    /// ring stays clear of their rings and of where a touch would take one of them instead.
    double clearance = 0;
    /// How far the ring on a pointer's end reaches, outline and all. Where there is room, it stays off every
    /// box and on what is shown of the photo.
    double ring = 0;
    /// Where nothing leaves the clearance: the least room that a new pointer must still leave to every
    /// point, so that its ring does not run into theirs and a touch on its end takes it and not one of them.
    double leastRoom = 0;
};

/// What the ring of a new pointer keeps clear of, in pixels of the photo.
struct PointerObstacles {
    /// Every point that a touch can take hold of: the corners and pointer ends of callouts, the ends of
    /// lines and the points of angles.
    std::vector<Point> points;
    /// Every callout's box as it is drawn, outline and all.
    std::vector<Rect> boxes;
    /// That of the callout whose pointer this is, where it has one; it is among the boxes too. A touch in it
    /// takes the whole callout, so a pointer's end there could not be dragged at all.
    std::optional<Rect> own;
};

/// Where a new pointer ends, within `shown`, the part of the photo that a finger can reach on the screen.
///
/// First, the first place that keeps its ring on what is shown, off every box and the clearance away from
/// every point. The places run rightwards from `column`, then leftwards from it, on lines from the row's top
/// downwards and then upwards; where none of them is free, the same is tried on grids twice and four and
/// eight times as fine. Where the photo is too crowded for that, its end still keeps the least room to every
/// point: off every box where it can, as far as half a ring's radius from the boxes and the edges, and then
/// as near to where the row begins as it can; in another callout's box if need be, as far as the least room
/// from its own, and in its own last of all. With not even that, the place with the most room.
Point placeForPointer(double column, const PointerObstacles& obstacles, const PointerRow& row,
                      const Rect& shown);

} // namespace tindrel
