/*
 * Draws plain figures, each as a new shape that the caller owns. The functions build a path, from
 * numbers or from text, and pass it to shapeOf with an optional fill and an optional stroke;
 * whichever is absent is not drawn. Coordinates go into the path itself and the shape is not
 * moved, except for the combo marker, which is drawn around its origin and then positioned.
 */
#include "graphics/SimpleGraphics.h"

#include "graphics/Outlines.h"
#include "shell/G.h"

namespace tindrel::inline SimpleGraphics {
namespace {

// The fill comes first, so that the outline lies over the fill's edge and keeps its full width.
NewShape shapeOf(const Path& path, const std::optional<Fill>& fill, const std::optional<Stroke>& stroke = {})
{
    auto shape = std::make_unique<Shape>();
    if (fill)
        shape->fill(path, *fill);
    if (stroke)
        shape->stroke(path, *stroke);
    return shape;
}

std::optional<Stroke> optionalOutline(Color color, double width)
{
    // No stroke means no outline, whereas a stroke of width 0 would be a hairline. That is why
    // drawRoundedRectangle has no outline by default, while drawRectangleBordered passes its width
    // straight on.
    return width > 0 ? std::optional{Stroke{color, width}} : std::nullopt;
}

} // namespace

NewShape drawRectangle(double x, double y, double w, double h, Color color, double alpha)
{
    return shapeOf(Path::rectangle({x, y, w, h}), Fill{color, alpha});
}

NewShape drawRectangleBordered(double x, double y, double w, double h, Color color, Color linecolor,
                               double linewidth)
{
    return shapeOf(Path::rectangle({x, y, w, h}), Fill{color}, Stroke{linecolor, linewidth});
}

NewShape drawRectangleBorderedEmpty(double x, double y, double w, double h, Color linecolor, double linewidth)
{
    return shapeOf(Path::rectangle({x, y, w, h}), {}, Stroke{linecolor, linewidth});
}

NewShape drawRoundedRectangle(double x, double y, double w, double h, Color color, double roundcorners,
                              Color outlinecolor, double outlinewidth)
{
    return shapeOf(Path::roundedRectangle({x, y, w, h}, roundcorners / 2), Fill{color},
                   optionalOutline(outlinecolor, outlinewidth));
}

NewShape drawRoundedRectangleBorderedEmpty(double x, double y, double w, double h, double roundcorners,
                                           Color linecolor, double linewidth)
{
    return shapeOf(Path::roundedRectangle({x, y, w, h}, roundcorners / 2), {}, Stroke{linecolor, linewidth});
}

NewShape drawFullGradientRectangle(double x, double y, double w, double h, std::array<Color, 2> colors,
                                   std::array<double, 2> alphas, GradientDirection direction,
                                   double roundcorners, Color outlinecolor, double outlinewidth)
{
    // Relative to the shape's origin and independent of x and y: for a w of 100, a horizontal
    // gradient ends at (100, 0).
    const Point end = direction == GradientDirection::Horizontal ? Point{w, 0} : Point{0, h};
    return shapeOf(Path::roundedRectangle({x, y, w, h}, roundcorners / 2),
                   Fill{colors[0], alphas[0], Gradient{.color = colors[1], .alpha = alphas[1], .to = end}},
                   optionalOutline(outlinecolor, outlinewidth));
}

NewShape drawCircled(double x, double y, double radius, Color color)
{
    return shapeOf(Path::circle({x, y}, radius), Fill{color});
}

NewShape drawCircledEmpty(double x, double y, double radius, Color linecolor, double linewidth)
{
    return shapeOf(Path::circle({x, y}, radius), {}, Stroke{linecolor, linewidth});
}

NewShape drawLine(double x, double y, double x2, double y2, Color linecolor, double linewidth)
{
    return shapeOf(Path::line({x, y}, {x2, y2}), {}, Stroke{linecolor, linewidth});
}

NewShape comboTriangle(double width, double height, Color color)
{
    const Color ink = color == noColor ? G::mainColor : color;
    // Half the width and height, so the triangle spans 20 by 10 design pixels around its origin,
    // with its tip down.
    const Point half{G::SIZE(10), G::SIZE(5)};
    const std::array<Point, 3> corners{{{-half.x, -half.y}, {0, half.y}, {half.x, -half.y}}};

    auto triangle = shapeOf(Path::polygon(corners), Fill{ink}, Stroke{ink, G::SIZE(2)});
    // The origin is 14 design pixels from the right edge and the half width is 10, which leaves 4
    // beside the triangle, less what its outline takes.
    triangle->setPosition({width - G::SIZE(14), height / 2});
    return triangle;
}

NewShape drawPolygon(std::string_view points, Color foreColor)
{
    return shapeOf(polygonFromPoints(points), Fill{foreColor});
}

NewShape drawPath(std::string_view data, Color foreColor)
{
    return shapeOf(pathFromData(data), Fill{foreColor});
}

} // namespace tindrel::inline SimpleGraphics
