/*
 * Builds outlines as a flat list of segments and answers geometric questions about them. The
 * ready-made figures are put together from the chained calls, whose segments go through `append`,
 * where those that are not finite are dropped. `asRectangle` knows a rectangle by the pattern of
 * its segments, and `contains` tries that before it converts the path for Qt.
 */
#include "runtime/display/Path.h"

#include "runtime/qt/Conversions.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tindrel {

Path Path::line(Point from, Point to)
{
    return polyline(std::array{from, to});
}

Path Path::polyline(std::span<const Point> points)
{
    Path path;
    // Asks whether the path is still empty, not whether this is the first point: when a first
    // point is dropped as not finite, the next one still starts the outline with a Move.
    for (const Point point : points)
        path.append({path.segments_.empty() ? Verb::Move : Verb::Line, point});
    return path;
}

Path Path::polygon(std::span<const Point> points)
{
    return polyline(points).close();
}

Path Path::rectangle(const Rect& rect)
{
    // This order, along the top and then clockwise, is the one `asRectangle` recognises.
    return polygon(std::array{rect.topLeft(), Point{rect.right(), rect.y}, rect.bottomRight(),
                              Point{rect.x, rect.bottom()}});
}

Path Path::roundedRectangle(const Rect& rect, double cornerRadius)
{
    // A 100 by 20 rectangle with a corner radius of 30 gets r = 10, so that opposite corners never
    // overlap.
    const double r = std::min({cornerRadius, rect.width / 2, rect.height / 2});
    if (r <= 0)
        return rectangle(rect);

    const auto [left, top] = rect.topLeft();
    const auto [right, bottom] = rect.bottomRight();
    Path path;
    // `cornerTo` starts where the last segment ended, so each straight side has to come before its
    // corner.
    path.moveTo({right - r, top}).cornerTo({right, top}, {right, top + r});
    path.lineTo({right, bottom - r}).cornerTo({right, bottom}, {right - r, bottom});
    path.lineTo({left + r, bottom}).cornerTo({left, bottom}, {left, bottom - r});
    path.lineTo({left, top + r}).cornerTo({left, top}, {left + r, top});
    return path.close();
}

Path Path::ellipse(const Rect& box)
{
    const auto [left, top] = box.topLeft();
    const auto [right, bottom] = box.bottomRight();
    const auto [x, y] = box.center();
    Path path;
    path.moveTo({right, y}).cornerTo({right, bottom}, {x, bottom}).cornerTo({left, bottom}, {left, y});
    return path.cornerTo({left, top}, {x, top}).cornerTo({right, top}, {right, y}).close();
}

Path Path::circle(Point center, double radius)
{
    return ellipse(Rect{center.x, center.y}.inflated(radius));
}

Path& Path::moveTo(Point point)
{
    return append({Verb::Move, point});
}

Path& Path::lineTo(Point point)
{
    return append({Verb::Line, point});
}

Path& Path::quadTo(Point control, Point end)
{
    return append({Verb::Quadratic, end, control});
}

Path& Path::cubicTo(Point control1, Point control2, Point end)
{
    return append({Verb::Cubic, end, control1, control2});
}

Path& Path::close()
{
    return append({Verb::Close});
}

Path& Path::add(const Path& other)
{
    segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
    return *this;
}

std::optional<Rect> Path::asRectangle() const
{
    const auto& s = segments_;
    if (s.size() == 2 && s[0].verb == Verb::Move && s[1].verb == Verb::Line) {
        // A line from (0, 0) to (5, 0) spans no height and counts; one to (5, 3) is slanted and
        // does not.
        const Rect span = Rect::spanning(s[0].end, s[1].end);
        return span.width == 0 || span.height == 0 ? std::optional{span} : std::nullopt;
    }

    constexpr std::array verbs{Verb::Move, Verb::Line, Verb::Line, Verb::Line, Verb::Close};
    // The first side must be level: (0, 0), (4, 0), (4, 3), (0, 3) matches.
    if (std::ranges::equal(s, verbs, {}, &Segment::verb) && s[1].end == Point{s[2].end.x, s[0].end.y} &&
        s[3].end == Point{s[0].end.x, s[2].end.y})
        return Rect::spanning(s[0].end, s[2].end);
    return std::nullopt;
}

bool Path::contains(Point point) const
{
    const auto rect = asRectangle();
    return rect ? rect->contains(point) : toQt(*this).contains(toQt(point));
}

Path& Path::append(const Segment& segment)
{
    // A point that is no number would poison the bounds of everything that holds the shape.
    const Point sum = segment.end + segment.control1 + segment.control2;
    // One NaN or infinity among the six coordinates makes the whole sum not finite, so a single
    // test covers them.
    if (std::isfinite(sum.x + sum.y))
        segments_.push_back(segment);
    return *this;
}

/// A quarter of an ellipse from the current point to `end`, inside the corner of its box.
Path& Path::cornerTo(Point corner, Point end)
{
    constexpr double kappa = 0.5522847498307936;
    const Point start = segments_.empty() ? Point{} : segments_.back().end;
    // From (10, 0) round the corner (10, 10) to (0, 10), the control points are about (10, 5.52)
    // and (5.52, 10).
    return cubicTo(start + (corner - start) * kappa, end + (corner - end) * kappa, end);
}

} // namespace tindrel
