#pragma once

namespace tindrel {

/// A place or an offset; x runs to the right and y downwards.
struct Point {
    double x = 0;
    double y = 0;

    [[nodiscard]] double length() const;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

double distance(Point a, Point b);

/// The offset of that length in a direction that is measured clockwise from the x axis.
Point polar(double length, double degrees);

/// The size of a screen or a picture, in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    /// The rectangle with these opposite corners, in whichever order.
    static Rect spanning(Point a, Point b);
    static Rect of(PixelSize size);

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
    [[nodiscard]] constexpr Point bottomRight() const { return {right(), bottom()}; }
    [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }

    /// Whether it has no extent on either axis. Such a rectangle adds nothing to a union.
    [[nodiscard]] constexpr bool isNull() const { return width == 0 && height == 0; }

    /// The top and left edges belong to the rectangle; the other two belong to its neighbours.
    [[nodiscard]] bool contains(Point point) const;
    [[nodiscard]] bool intersects(const Rect& other) const;
    [[nodiscard]] Point nearestTo(Point point) const;
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect intersected(const Rect& other) const;
    [[nodiscard]] Rect inflated(double margin) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: (x, y) goes to (a x + c y + tx, b x + d y + ty). It is built by naming the steps
/// in the order in which they happen: `Matrix{}.scaled(2).rotated(90).translated({10, 0})`.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] Matrix then(const Matrix& next) const;
    [[nodiscard]] Matrix translated(Point offset) const;
    [[nodiscard]] Matrix scaled(double factor) const { return scaled(factor, factor); }
    [[nodiscard]] Matrix scaled(double xFactor, double yFactor) const;
    /// Turns clockwise. Quarter turns are exact.
    [[nodiscard]] Matrix rotated(double degrees) const;
    /// The way back; all NaN, which lies inside nothing, when the transform flattens the plane.
    [[nodiscard]] Matrix inverted() const;

    [[nodiscard]] constexpr Point map(Point p) const
    {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// The upright box around the transformed rectangle.
    [[nodiscard]] Rect map(const Rect& rect) const;

    [[nodiscard]] constexpr Point translation() const { return {tx, ty}; }
    [[nodiscard]] constexpr Matrix withoutTranslation() const { return {a, b, c, d, 0, 0}; }
    /// Whether upright rectangles stay upright.
    [[nodiscard]] constexpr bool keepsAxes() const { return (b == 0 && c == 0) || (a == 0 && d == 0); }
    [[nodiscard]] bool isFinite() const;

    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace tindrel
