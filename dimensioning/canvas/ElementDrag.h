#pragma once

#include "dimensioning/canvas/Picking.h"

namespace tindrel {

/// What one finger does to an element between coming down and lifting, in pixels of the photo.
///
/// One stroke draws a whole angle: the first arm follows the finger, a turn of the finger as seen from
/// the arm's start fixes the vertex at the corner of the stroke, and the rest of the stroke places the
/// second arm. While the second arm grows, the vertex settles where the straight arms meet.
class ElementDrag {
public:
    /// Drags a `Movement` of an element that was there before.
    ElementDrag(DimensionElement element, int movement, Point touch, const Tolerances& tolerances);

    /// Draws a new element of the model's kind and style, from the touch.
    static ElementDrag drawing(DimensionElement model, Point touch, const Tolerances& tolerances);

    void moveTo(Point touch);
    /// Ends the drag where the finger last was.
    void finish();

    [[nodiscard]] const DimensionElement& element() const { return element_; }
    [[nodiscard]] bool isDrawingCallout() const { return textInitialDrawing; }
    /// The first strokes of an angle and of a callout are rough work, which needs no magnifier.
    [[nodiscard]] bool wantsMagnifier() const { return !textInitialDrawing && !isDrawingFirstArm(); }

private:
    [[nodiscard]] bool isDrawingFirstArm() const;
    void watchForTurn();
    [[nodiscard]] bool secondArmGrows() const;
    void placeVertex();
    void follow();
    void carryWhole();

    DimensionElement element_;
    int movement_;
    Tolerances tolerances_;
    Point touch_;
    /// Where the finger holds the whole element, from its first point.
    Point grip_;
    /// The direction in which the first arm of an angle set out, in degrees.
    std::optional<double> lastAngleMovement;
    /// Where the finger has been while it drew an angle in one stroke: from the start of the first arm on,
    /// and of the second arm as far as it has grown.
    std::vector<Point> way_;
    /// On the way, the place farthest from the straight line from P1 to where the turn was seen; set while
    /// the stroke that turned goes on.
    std::optional<std::size_t> roughCorner_;
    bool textInitialDrawing = false;
};

} // namespace tindrel
