/*
 * Does the arithmetic of points, upright rectangles and affine transforms. Each function returns a
 * new value and changes nothing. Matrix steps are composed through `then`, and turns take their
 * sine and cosine from polar, so both share its exact quarter turns.
 */
#include "runtime/core/Geometry.h"

#include "runtime/core/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace tindrel {

double Point::length() const
{
    return std::hypot(x, y);
}

double distance(Point a, Point b)
{
    return (a - b).length();
}

Point polar(double length, double degrees)
{
    const Point unit{std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
    // In floating point the cosine of 90 degrees is not quite 0. Rounding makes polar(10, 90)
    // exactly (0, 10).
    const bool quarterTurn = std::fmod(degrees, 90) == 0;
    return (quarterTurn ? Point{std::round(unit.x), std::round(unit.y)} : unit) * length;
}

Rect Rect::spanning(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Rect Rect::of(PixelSize size)
{
    return {0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
}

bool Rect::contains(Point point) const
{
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

bool Rect::intersects(const Rect& other) const
{
    // Strict comparisons: rectangles that merely share an edge do not intersect.
    return other.x < right() && x < other.right() && other.y < bottom() && y < other.bottom();
}

Point Rect::nearestTo(Point point) const
{
    // The right and bottom edges count here, although contains leaves them out: in a 10 by 10
    // rectangle at the origin, (15, -3) gives (10, 0).
    return {std::max(x, std::min(point.x, right())), std::max(y, std::min(point.y, bottom()))};
}

Rect Rect::united(const Rect& other) const
{
    // Without this, an empty default rectangle would stretch the union to the origin.
    if (isNull() || other.isNull())
        return isNull() ? other : *this;
    return spanning({std::min(x, other.x), std::min(y, other.y)},
                    {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
}

Rect Rect::intersected(const Rect& other) const
{
    return intersects(other) ? spanning(nearestTo(other.topLeft()), nearestTo(other.bottomRight())) : Rect{};
}

Rect Rect::inflated(double margin) const
{
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Matrix Matrix::then(const Matrix& next) const
{
    // The earlier offset passes through the next step as well: moving by 10 and then scaling by 2
    // gives an offset of 20.
    const Point origin = next.map(translation());
    return {next.a * a + next.c * b,
            next.b * a + next.d * b,
            next.a * c + next.c * d,
            next.b * c + next.d * d,
            origin.x,
            origin.y};
}

Matrix Matrix::translated(Point offset) const
{
    return {a, b, c, d, tx + offset.x, ty + offset.y};
}

Matrix Matrix::scaled(double xFactor, double yFactor) const
{
    return then({.a = xFactor, .d = yFactor});
}

Matrix Matrix::rotated(double degrees) const
{
    const auto [cosine, sine] = polar(1, degrees);
    return then({cosine, sine, -sine, cosine});
}

Matrix Matrix::inverted() const
{
    const double determinant = a * d - b * c;
    // NaN times 0 is still NaN, so even a matrix of zeros comes out as NaN throughout.
    const double k = determinant == 0 ? std::numeric_limits<double>::quiet_NaN() : 1 / determinant;
    return Matrix{.tx = -tx, .ty = -ty}.then({d * k, -b * k, -c * k, a * k});
}

Rect Matrix::map(const Rect& rect) const
{
    const Point corner = map(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // An edge that points left or up shifts the corner. A quarter turn of a 4 by 2 rectangle at
    // the origin has across (0, 4) and down (-2, 0), which gives x -2, y 0, width 2 and height 4.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

bool Matrix::isFinite() const
{
    // One infinity or NaN is enough to spoil the sum, and opposite infinities add up to NaN.
    return std::isfinite(a + b + c + d + tx + ty);
}

} // namespace tindrel
