/*
 * Builds an icon as a container of up to three layers: a disc, a ring around it, and a glyph
 * looked up by name. Each figure of the glyph becomes an outline that is filled or stroked on one
 * shared shape, in units of a hundredth of the radius. Scaling that shape then brings the glyph to
 * the sign's size.
 */
#include "graphics/Signs.h"

#include "graphics/Outlines.h"
#include "graphics/SimpleGraphics.h"
#include "graphics/glyphs/Glyph.h"

namespace tindrel::inline SimpleGraphics {
namespace {

using glyphs::Figure;
using glyphs::Glyph;

constexpr double discShare = 0.9;
constexpr double glyphUnitsPerRadius = 100;

Path outlineOf(const Figure& figure)
{
    using enum Figure::Kind;
    if (figure.kind == FilledPath || figure.kind == StrokedPath)
        return pathFromData(figure.data);
    if (figure.kind == Polygon)
        return polygonFromPoints(figure.data);
    if (figure.kind == Line)
        return Path::polyline(pointsFromText(figure.data));

    Path circles;
    for (const Point center : pointsFromText(figure.data))
        circles.add(Path::circle(center, figure.radius));
    return circles;
}

bool isStroked(const Figure& figure)
{
    using enum Figure::Kind;
    return figure.kind == Line || figure.kind == StrokedPath || figure.kind == Rings;
}

NewShape drawGlyph(const Glyph& glyph, const signObject& sign)
{
    const double unit = sign.r / glyphUnitsPerRadius;
    auto shape = std::make_unique<Shape>();
    for (const Figure& figure : glyph.figures) {
        // Unused figures have no data, so the first empty one ends the glyph, and one placed after
        // a gap would not be drawn.
        if (figure.data.empty())
            break;
        const Color color = figure.color == noColor ? sign.forecolor : figure.color;
        // The line width is divided by the unit because the shape is scaled by it afterwards: with
        // r = 50 the unit is 0.5, so a width of 3 is drawn as 6 and shows as 3.
        if (isStroked(figure))
            shape->stroke(outlineOf(figure), {color, sign.linewidth / unit});
        else
            shape->fill(outlineOf(figure), {color});
    }
    shape->setScale(unit);
    return shape;
}

NewShape drawDisc(Point center, double radius, Color color)
{
    const bool unseen = color == noColor;
    auto disc = drawCircled(center.x, center.y, radius, unseen ? 0xFFFFFF : color);
    if (unseen)
        disc->setAlpha(0.01);
    return disc;
}

} // namespace

std::unique_ptr<Container> customSign(const signObject& sign)
{
    const Point center = sign.center ? Point{} : Point{sign.r, sign.r};
    const double discRadius = discShare * sign.r;

    auto container = std::make_unique<Container>();
    container->add(drawDisc(center, discRadius, sign.backcolor));
    if (sign.linecolor != noColor && sign.linewidth > 0)
        container->add(drawCircledEmpty(center.x, center.y, discRadius, sign.linecolor, sign.linewidth));
    // A radius of 0 would make the unit 0 and the stroke width a division by 0.
    if (const Glyph* glyph = glyphs::glyphNamed(sign.what); glyph && sign.r > 0) {
        Shape& shape = container->add(drawGlyph(*glyph, sign));
        shape.setPosition(glyph->anchor == Glyph::Anchor::Disc ? center : Point{});
    }
    return container;
}

} // namespace tindrel::inline SimpleGraphics
