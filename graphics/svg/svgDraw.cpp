/*
 * Turns an element into a path, widens the box by that path's points, then fills the path and
 * strokes either it or a dashed copy. The box grows from call to call, so one svgDraw serves one
 * drawing, and its box is complete after the last element.
 */
#include "graphics/svg/svgDraw.h"

#include "graphics/Outlines.h"
#include "graphics/svg/dotted.h"
#include "shell/Utils/Numbers.h"
#include "shell/Utils/Texts.h"

#include <algorithm>

namespace tindrel {
namespace {

Rect ovalBox(const svgElement& item)
{
    const Point radii = item.name == "circle" ? Point{item.r, item.r} : Point{item.rx, item.ry};
    const Point center{item.cx, item.cy};
    return Rect::spanning(center - radii, center + radii);
}

Path figureOf(const svgElement& item)
{
    if (item.name == "line")
        return Path::line({item.x1, item.y1}, {item.x2, item.y2});
    if (item.name == "circle" || item.name == "ellipse")
        return Path::ellipse(ovalBox(item));
    if (item.name == "rect")
        return Path::rectangle({item.x, item.y, item.width, item.height});
    if (item.name == "path")
        return pathFromData(item.d, ShortCurve::SmoothCubic);
    if (item.name == "polyline")
        return Path::polyline(pointsFromText(item.points));
    if (item.name == "polygon")
        return polygonFromPoints(item.points);
    // An empty path adds nothing to the box, and drawElement still returns a shape.
    return {};
}

/// Every side and every curve starts with a dash, so that corners show.
Path dashedSegments(const Path& figure, double dashLength)
{
    Path dashes;
    Point start;
    Point current;
    for (const auto& [verb, end, control1, control2] : figure.segments()) {
        // Closing leads back to where the current subpath began, so the last Move's point is used
        // instead of the segment's own end.
        const Point next = verb == Path::Verb::Close ? start : end;
        if (verb == Path::Verb::Move)
            start = next;
        else if (verb == Path::Verb::Cubic)
            dotted::drawCubicCurve(dashes, current, control1, control2, next, dashLength);
        else
            dotted::drawLine(dashes, current, next, dashLength);
        // Kept up after a Move and a Close too, since the next segment starts here.
        current = next;
    }
    return dashes;
}

Path outlineOf(const svgElement& item, const Path& figure)
{
    // One number sets both dashes and gaps: "5 3" gives 5 for each. Text without a number, zero or
    // a negative number leaves the outline solid.
    const double dashLength = leadingNumber(item.strokedasharray).value_or(0);
    if (dashLength <= 0)
        return figure;

    // Circles and ellipses are dashed from their centre and radii in one run, so that the dashes
    // do not start afresh at each segment of the figure.
    Path dashes;
    if (item.name == "circle")
        dotted::drawCircle(dashes, {item.cx, item.cy}, item.r, dashLength);
    else if (item.name == "ellipse")
        dotted::drawEllipse(dashes, {item.cx, item.cy}, {item.rx, item.ry}, dashLength);
    else
        dashes = dashedSegments(figure, dashLength);
    return dashes;
}

/// Reads "matrix(a b c d e f)"; any other transform changes nothing.
Matrix matrixFrom(std::string_view transform)
{
    constexpr std::string_view opening = "matrix(";
    if (!transform.starts_with(opening))
        return {};
    // The closing bracket stays on the sixth piece, as in "6)", where the leading number is still
    // 6. Values parted by commas alone make too few pieces and count as no transform.
    const auto pieces = split(transform.substr(opening.size()), ' ');
    if (pieces.size() != 6)
        return {};
    const auto number = [&](std::size_t i) { return leadingNumber(pieces[i]).value_or(0); };
    return {number(0), number(1), number(2), number(3), number(4), number(5)};
}

} // namespace

std::unique_ptr<Shape> svgDraw::drawElement(const svgElement& item, std::optional<Color> fill,
                                            std::optional<Color> outline, double outlinewidth)
{
    // The figure is measured before the colours are looked at, so an element drawn with neither
    // fill nor outline still widens the box.
    const Path figure = figureOf(item);
    for (const Path::Segment& segment : figure.segments()) {
        if (segment.verb != Path::Verb::Close)
            takeIn(segment.end);
    }

    auto shape = std::make_unique<Shape>();
    // The fill takes the whole figure, for dashes enclose no area to fill.
    if (fill)
        shape->fill(figure, {.color = *fill});
    if (outline)
        shape->stroke(outlineOf(item, figure), {.color = *outline, .width = outlinewidth});
    shape->setAlpha(item.opacity);
    if (item.name == "ellipse")
        shape->setMatrix(matrixFrom(item.transform));
    return shape;
}

// The minimums start high and the maximums at 0, so a first point of (30, 40) becomes both corners
// of the box.
void svgDraw::takeIn(Point point)
{
    minx = std::min(minx, point.x);
    miny = std::min(miny, point.y);
    maxx = std::max(maxx, point.x);
    maxy = std::max(maxy, point.y);
}

} // namespace tindrel
