/*
 * Turns one element into two containers of shapes and texts. drawElement creates the containers
 * and picks a drawing method by the element's kind, and that method adds children to them through
 * references kept in a Draughtsman. Within a container, later children lie above earlier ones, so
 * the order of the add calls decides what covers what. Lines and pointers are built along a level
 * x axis and then turned into place by a matrix, while the arms of an angle and the box of a
 * callout are drawn directly in the photo's coordinates.
 */
#include "dimensioning/elements/ElementDrawing.h"

#include "dimensioning/elements/ColorStyles.h"
#include "dimensioning/elements/ElementGeometry.h"
#include "graphics/QVFonts/FontClass.h"
#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"
#include "shell/G.h"
#include "shell/Utils/Utilities.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace tindrel {
namespace {

// Outward puts the tip of the head on the end point itself. Inward puts its base there and the tip
// four stroke widths along the line.
enum class End { Plain, Outward, Inward, Bar };

struct EndStyle {
    End first = End::Plain;
    End second = End::Plain;
    /// How many line widths beyond its point the stroke starts, and ends.
    int firstOffset = 0;
    // Added to the line's length, so a negative value stops the stroke short of the second point
    // and a positive one carries it past.
    int secondOffset = 0;
    bool stroked = true;
};

/// By `arrowStyle`.
constexpr std::array<EndStyle, 7> endStyles{{
    {End::Outward, End::Outward, 2, -2},
    {End::Inward, End::Inward, 1, -1},
    {End::Bar, End::Bar},
    {End::Bar, End::Bar, -3, 3},
    {End::Plain, End::Outward, 0, -2},
    {End::Plain, End::Plain},
    {.first = End::Outward, .second = End::Outward, .stroked = false},
}};

// In stroke widths.
constexpr double headLength = 4;
constexpr double headHalfWidth = 2;
constexpr double barHalfLength = 3;
// Halfway into a head four widths long, the head is already two widths across, so it hides the
// flat end of the stroke.
constexpr double pointerInset = 2;

constexpr double markAlpha = 0.3;
constexpr double textBackAlpha = 0.75;
constexpr double calloutAlpha = 0.85;

/// Lays the target's x axis from one point towards another.
void addRotate(Point from, Point to, DisplayObject& target)
{
    // The rotation comes first and the move second, so the local origin lands on `from` and the
    // local point (distance, 0) on `to`.
    target.setMatrix(Matrix{}.rotated(directionAngle(from, to)).translated(from));
}

Path pathOf(const Arc& arc)
{
    constexpr int curves = 8;
    const double step = arc.sweep / curves;
    // The control point lies where the tangents at both ends of a curve meet. A sweep of 80 gives
    // steps of 10 degrees and a control radius of radius / cos(5°). As a sweep stays below 360,
    // the half step stays below 22.5 degrees and the cosine well away from 0.
    const double controlRadius = arc.radius / std::cos(toRadians(step / 2));
    Path path;
    path.moveTo(arc.vertex + polar(arc.radius, arc.start));
    for (int i = 1; i <= curves; ++i) {
        const double end = arc.start + i * step;
        path.quadTo(arc.vertex + polar(controlRadius, end - step / 2), arc.vertex + polar(arc.radius, end));
    }
    return path;
}

/// Draws one element in its own colour and sizes.
class Draughtsman {
public:
    Draughtsman(const DimensionElement& element, std::optional<SelectionMarks> marks, ElementDrawing& drawing)
        : element_(element), marks_(marks), shapes_(*drawing.SPRAJT), label_(*drawing.SPRAJT1)
    {
    }

    void line();
    void angle();
    void callout();

private:
    void lineStroke(Shape& shape, const EndStyle& style, double length) const;
    void lineEnd(Shape& shape, End end, double x, double inwards) const;
    void lineTexts(double length);
    void angleLabel(const Arc& arc);
    void pointer(Point from, Point to);

    void mark(Point point);
    void arrowhead(Shape& shape, double tip, double base) const;
    [[nodiscard]] std::unique_ptr<TextField> text(std::string_view words, Color color, Align align,
                                                  std::optional<double> wrapWidth = {}) const;

    const DimensionElement& element_;
    std::optional<SelectionMarks> marks_;
    Container& shapes_;
    Container& label_;
    // These initialisers read `element_`, and members are initialised in the order of their
    // declaration, so `element_` has to stay above them.
    Stroke pen_{ColorStyles::getColorStyle(element_.colorStyle), G::SIZE(element_.lineWidth), LineCap::Flat};
    Color contrast_ = ColorStyles::getTextStyle(element_.colorStyle);
    double fontSize_ = G::SIZE(element_.textSize);
};

/// A line is drawn along the x axis, and then laid between its points.
void Draughtsman::line()
{
    const double length = distance(element_.p1(), element_.p2());
    mark({0, 0});
    if (element_.hasP2())
        mark({length, 0});

    // A negative style becomes a huge index in this cast, so the one comparison below catches both
    // ends of the range and falls back to a plain stroked line.
    const auto index = static_cast<std::size_t>(element_.arrowStyle);
    const EndStyle style = index < endStyles.size() ? endStyles[index] : EndStyle{};
    auto& shape = shapes_.add<Shape>();
    if (style.stroked)
        lineStroke(shape, style, length);
    lineEnd(shape, style.first, 0, +1);
    lineEnd(shape, style.second, length, -1);
    lineTexts(length);
    addRotate(element_.p1(), element_.p2(), shapes_);
}

void Draughtsman::lineStroke(Shape& shape, const EndStyle& style, double length) const
{
    const auto offset = [this](int lineWidths) {
        const int units = lineWidths * element_.lineWidth;
        // G::SIZE is given the magnitude only, so offsets of 2 and -2 shorten both ends by exactly
        // the same amount.
        return units < 0 ? -G::SIZE(-units) : G::SIZE(units);
    };
    const Piece whole{offset(style.firstOffset), length + offset(style.secondOffset)};

    // A few pieces to a path, so that a close view of a dotted line can skip most of it.
    constexpr std::size_t piecesPerPath = 8;
    // Dots and dashes grow with the stroke's width. Line type 2 at width 4 over a stretch from 0
    // to 50 gives 0–12, 20–32 and a last dash cut to 40–50.
    const std::vector<Piece> pieces = strokePieces(whole, element_.lineType, pen_.width);
    for (std::size_t first = 0; first < pieces.size(); first += piecesPerPath) {
        Path path;
        for (const auto [from, to] :
             std::span(pieces).subspan(first, std::min(piecesPerPath, pieces.size() - first)))
            path.moveTo({from, 0}).lineTo({to, 0});
        shape.stroke(path, pen_);
    }
}

/// `inwards` is the sign of the way from this end to the other.
void Draughtsman::lineEnd(Shape& shape, End end, double x, double inwards) const
{
    // With a width of 5, the end at x = 100 has `inwards` = -1 and so `inner` = 80: an outward
    // head runs from its base at 80 to its tip at 100, an inward one the other way round.
    const double inner = x + inwards * headLength * pen_.width;
    const double reach = barHalfLength * pen_.width;
    if (end == End::Outward)
        arrowhead(shape, x, inner);
    else if (end == End::Inward)
        arrowhead(shape, inner, x);
    else if (end == End::Bar)
        shape.stroke(Path::line({x, -reach}, {x, reach}), pen_);
}

void Draughtsman::lineTexts(double length)
{
    auto backgrounds = std::make_unique<Shape>();
    const auto place = [&](TextField& field, Point corner) {
        // The position must be set before the bounds are taken, or the background would be filled
        // where the field was before.
        field.setPosition(corner);
        backgrounds->fill(Path::rectangle(field.boundsInParent()), {contrast_, textBackAlpha});
    };

    if (!element_.textDesc.empty()) {
        auto& dimension = shapes_.add(text(element_.textDesc, pen_.color, Align::Center));
        // Centred above the stroke: for a length of 200, a field of 60 by 20 and a width of 4, the
        // corner is (70, -22). This text is not wrapped, so one longer than the line juts out
        // equally at both ends.
        place(dimension, {(length - dimension.width()) / 2, -pen_.width / 2 - dimension.height()});
    }
    if (!element_.textComm.empty())
        place(shapes_.add(text(element_.textComm, pen_.color, Align::Center, length)), {0, pen_.width / 2});
    // Index 0 puts the backgrounds beneath the marks, the stroke and the texts already added.
    // Without `textBack` they are simply discarded.
    if (element_.textBack)
        shapes_.addAt(0, std::move(backgrounds));
}

void Draughtsman::angle()
{
    const std::vector<Point> points = element_.anglePoints();
    for (const Point point : points)
        mark(point);

    auto& shape = shapes_.add<Shape>();
    if (points.size() > 1)
        shape.stroke(Path::polyline(points), pen_);
    // The arc is measured between two arms, so it and the label wait for the third point. Until
    // then only the marks and the arms are drawn.
    if (element_.hasP3()) {
        const Arc arc = arcOf(element_);
        shape.stroke(pathOf(arc), {pen_.color, pen_.width, LineCap::Round});
        angleLabel(arc);
    }
}

/// The label runs along the bisector: outside the arc, or inside it where there is room to spare.
void Draughtsman::angleLabel(const Arc& arc)
{
    std::string words =
        element_.textDesc.empty() ? numberText(roundHalfUp(arc.sweep)) + "°" : element_.textDesc;
    std::optional<double> wrapWidth;
    if (!element_.textComm.empty()) {
        words += "\n" + element_.textComm;
        wrapWidth = std::max(distance(arc.vertex, element_.p1()), distance(arc.vertex, element_.p3()));
    }

    auto& field = label_.add(text(words, pen_.color, Align::Left, wrapWidth));
    // With a radius of 100, a font size of 20 and a field 40 wide, the text goes inside, from 50
    // to 90. A field 50 wide or more starts outside at 120, as does any label with a comment.
    const bool inside = !wrapWidth && field.width() < arc.radius / 2;
    const double gap = fontSize_ / 2;
    field.setPosition(
        {inside ? arc.radius - field.width() - gap : 1.1 * arc.radius + gap, -field.height() / 2});
    // The bisector is right across the x axis too: arms at 350 and 20 degrees give a start of -10,
    // a sweep of 30 and a bisector of 5.
    label_.setMatrix(Matrix{}.rotated(arc.bisector()).translated(arc.vertex));
}

void Draughtsman::callout()
{
    if (element_.x2 <= DimensionElement::unset)
        return;

    const Rect box = element_.calloutBox();
    // Pointers start from the centre of the box and are added before its face, which then covers
    // their inner part.
    for (const Point end : element_.attachments) {
        mark(end);
        pointer(box.center(), end);
    }
    mark(element_.p1());
    mark(element_.p2());

    const Rect face{box.x, box.y, std::max(box.width, 1.0), std::max(box.height, 1.0)};
    const Path outline = Path::roundedRectangle(face, pen_.width);
    shapes_.add<Shape>().fill(outline, {pen_.color, calloutAlpha}).stroke(outline, pen_);

    auto& field = label_.add(text(element_.textDesc, contrast_, Align::Center, box.width));
    // The text is centred on the box's height, so one taller than the box sticks out equally above
    // and below.
    field.setPosition({box.x, box.center().y - field.height() / 2});
}

void Draughtsman::pointer(Point from, Point to)
{
    const double length = distance(from, to);
    auto& shape = shapes_.add<Shape>();
    shape.stroke(Path::line({0, 0}, {length - pointerInset * pen_.width, 0}), pen_);
    arrowhead(shape, length, length - headLength * pen_.width);
    // Each pointer has a shape and matrix of its own, as the container also holds the box and
    // marks, which must not turn with it.
    addRotate(from, to, shape);
}

void Draughtsman::mark(Point point)
{
    if (!marks_)
        return;
    const Path disc = Path::circle(point, marks_->radius);
    shapes_.add<Shape>().fill(disc, {0xFFFFFF, markAlpha}).stroke(disc, {0x000000, marks_->lineWidth});
}

void Draughtsman::arrowhead(Shape& shape, double tip, double base) const
{
    const double half = headHalfWidth * pen_.width;
    shape.fill(Path::polygon(std::array<Point, 3>{{{tip, 0}, {base, -half}, {base, half}}}), {pen_.color});
}

std::unique_ptr<TextField> Draughtsman::text(std::string_view words, Color color, Align align,
                                             std::optional<double> wrapWidth) const
{
    auto field = std::make_unique<TextField>(TextField::Options{
        .width = wrapWidth.value_or(0),
        .wrap = wrapWidth.has_value(),
        .autoSize = true,
        .format = {.font = FontClass::Font1, .size = fontSize_, .color = color, .align = align},
    });
    // Callers read the width and height straight away to place the field, so it must hold its
    // words before it is returned.
    field->setText(words);
    return field;
}

} // namespace

ElementDrawing drawElement(const DimensionElement& element, std::optional<SelectionMarks> marks)
{
    ElementDrawing drawing;
    // It refers to the containers themselves, which stay where they are when the pointers in
    // `drawing` are moved. The element is needed only during this call.
    Draughtsman draughtsman(element, marks, drawing);
    switch (element.kind()) {
    case DimensionElement::Kind::Line:
        draughtsman.line();
        break;
    case DimensionElement::Kind::Angle:
        draughtsman.angle();
        break;
    case DimensionElement::Kind::Callout:
        draughtsman.callout();
        break;
    // Leaves both containers empty but present, so a caller need not check them for null.
    case DimensionElement::Kind::Unknown:
        break;
    }
    return drawing;
}

} // namespace tindrel
