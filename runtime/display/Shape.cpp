/*
 * Keeps a drawing as a list of figures in the order they were added, each with its Qt path, bounds
 * and brush or pen made ready beforehand. Additions and clearing go through `changeContent`, which
 * repaints the area from before and after. When painted, a figure is fitted to whole pixels if it
 * is a suitable upright rectangle or line, cut down to the view if it is huge, and otherwise
 * handed to Qt as it is. Measuring and touch tests read the same list.
 */
#include "runtime/display/Shape.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/qt/Conversions.h"
#include "runtime/qt/Renderer.h"

#include <QPainter>

#include <algorithm>

namespace tindrel {
namespace {

/// Up to this opacity a fill is a touch area: it would not be seen, so it is not painted.
constexpr double touchAreaAlpha = 0.01;

/// A smaller rectangle is a detail of a drawing, which fitting to pixels would distort.
constexpr double smallestFittedSide = 12;

/// A figure that takes more pixels than this from side to side is cut down to the part in view. Qt would
/// trace all of its outline, which for a deep zoom takes seconds.
constexpr double largestUncutSide = 8192;

QBrush brushFor(const Fill& fill)
{
    if (!fill.gradient)
        return toQt(fill.color, fill.alpha);
    // The ends are in the shape's coordinates. Whoever paints with the painter's transform reset
    // must therefore set the matrix on the brush instead.
    QLinearGradient gradient(toQt(fill.gradient->from), toQt(fill.gradient->to));
    gradient.setColorAt(0, toQt(fill.color, fill.alpha));
    gradient.setColorAt(1, toQt(fill.gradient->color, fill.gradient->alpha));
    return gradient;
}

QPen penFor(const Stroke& stroke)
{
    const auto cap = stroke.cap == LineCap::Round ? Qt::RoundCap : Qt::FlatCap;
    return {toQt(stroke.color, 1), std::max(stroke.width, 0.0), Qt::SolidLine, cap, Qt::RoundJoin};
}

/// The rectangle along which a line of that width, in device pixels, covers whole pixels.
Rect fittedForLine(const Rect& rect, double width)
{
    const double half = std::max(width, 1.0) / 2;
    // With a width of 1, an edge at 10.3 moves to 10.5 and covers the pixel from 10 to 11; with a
    // width of 2 it moves to 10 and covers 9 to 11.
    const auto fit = [half](double place) { return roundHalfUp(place - half) + half; };
    return Rect::spanning({fit(rect.x), fit(rect.y)}, {fit(rect.right()), fit(rect.bottom())});
}

} // namespace

struct Shape::Figure {
    QPainterPath path;
    std::optional<Rect> rectangle;
    Rect bounds;
    QBrush brush;
    // A fill keeps this default, which is how `isStroke` tells the two kinds apart.
    QPen pen{Qt::NoPen};
    double alpha = 1;

    [[nodiscard]] bool isStroke() const { return pen.style() != Qt::NoPen; }
    [[nodiscard]] bool contains(Point point) const;
    void paint(const PaintContext& context) const;
    void paintPartInView(const PaintContext& context) const;
    [[nodiscard]] bool paintFitted(QPainter& painter, const Matrix& matrix) const;
};

bool Shape::Figure::contains(Point point) const
{
    if (!bounds.contains(point))
        return false;
    // Only the line itself takes touches, not the area it encloses.
    if (isStroke())
        return QPainterPathStroker(pen).createStroke(path).contains(toQt(point));
    // The bounds of a rectangular fill are the rectangle itself, so the test above has already
    // settled it.
    return rectangle || path.contains(toQt(point));
}

void Shape::Figure::paint(const PaintContext& context) const
{
    QPainter& painter = context.painter;
    const Matrix& matrix = context.matrix;
    if (rectangle && matrix.keepsAxes() && paintFitted(painter, matrix))
        return;

    // Must follow the attempt at fitting, which resets the painter's transform even when it
    // returns false.
    painter.setTransform(toQt(matrix));
    if (const Rect onDevice = matrix.map(bounds);
        std::max(onDevice.width, onDevice.height) > largestUncutSide)
        paintPartInView(context);
    else if (isStroke())
        painter.strokePath(path, pen);
    else
        painter.fillPath(path, brush);
}

void Shape::Figure::paintPartInView(const PaintContext& context) const
{
    const QTransform toDevice = toQt(context.matrix);
    // The stroke is outlined before it is mapped, so its width scales with the shape.
    const QPainterPath whole = toDevice.map(isStroke() ? QPainterPathStroker(pen).createStroke(path) : path);
    QPainterPath view;
    // The extra pixel on each side keeps the edges made by the cut outside the clip.
    view.addRect(context.clip.adjusted(-1, -1, 1, 1));
    QBrush placed = isStroke() ? pen.brush() : brush;
    if (placed.gradient())
        placed.setTransform(toDevice);

    context.painter.resetTransform();
    context.painter.fillPath(whole.intersected(view), placed);
}

bool Shape::Figure::paintFitted(QPainter& painter, const Matrix& matrix) const
{
    const Rect onDevice = matrix.map(*rectangle);
    painter.resetTransform();
    if (isStroke()) {
        // With the transform reset, the pen's width is in device pixels, which is right only for a
        // shape that is merely moved. The longer side decides, as a line has no other: 30 pixels
        // are fitted, 20 are not.
        if (matrix.withoutTranslation() != Matrix{} ||
            std::max(onDevice.width, onDevice.height) < 2 * smallestFittedSide)
            return false;
        const Rect line = fittedForLine(onDevice, pen.widthF());
        // Drawn as a closed rectangle, a line would run back on itself and have joins at its ends
        // instead of the pen's caps.
        const bool flat = line.width == 0 || line.height == 0;
        painter.strokePath(
            toQt(flat ? Path::line(line.topLeft(), line.bottomRight()) : Path::rectangle(line)), pen);
        return true;
    }

    // Here the shorter side decides: a bar of 100 by 8 pixels is left unfitted.
    if (std::min(onDevice.width, onDevice.height) < smallestFittedSide)
        return false;
    QBrush placed = brush;
    if (placed.gradient())
        placed.setTransform(toQt(matrix));
    painter.fillRect(nearestPixels(onDevice), placed);
    return true;
}

Shape::Shape() = default;
Shape::~Shape() = default;

Shape& Shape::fill(const Path& path, const Fill& fill)
{
    Figure figure{.path = toQt(path), .rectangle = path.asRectangle(), .brush = brushFor(fill)};
    figure.bounds = fromQt(figure.path.boundingRect());
    // The stronger end counts, so a gradient from alpha 0 to 0.8 is not mistaken for a touch area.
    figure.alpha = std::max(fill.alpha, fill.gradient ? fill.gradient->alpha : 0);
    changeContent([&] { figures_.push_back(std::move(figure)); });
    return *this;
}

Shape& Shape::stroke(const Path& path, const Stroke& stroke)
{
    Figure figure{.path = toQt(path), .rectangle = path.asRectangle(), .pen = penFor(stroke)};
    // Without this test, an empty path with a stroke 4 wide would claim a 4 by 4 square around the
    // origin.
    if (!path.segments().empty())
        figure.bounds = fromQt(figure.path.boundingRect()).inflated(figure.pen.widthF() / 2);
    changeContent([&] { figures_.push_back(std::move(figure)); });
    return *this;
}

void Shape::clear()
{
    changeContent([&] { figures_.clear(); });
}

Rect Shape::measure() const
{
    Rect all;
    for (const Figure& figure : figures_)
        all = all.united(figure.bounds);
    return all;
}

bool Shape::contains(Point point) const
{
    return std::ranges::any_of(figures_, [&](const Figure& figure) { return figure.contains(point); });
}

void Shape::paint(const PaintContext& context) const
{
    for (const Figure& figure : figures_) {
        // The object's own alpha counts too: 0.015 at half opacity is 0.0075 and is skipped,
        // though `contains` still finds the figure.
        if (figure.alpha * alpha() > touchAreaAlpha && context.shows(figure.bounds))
            figure.paint(context);
    }
}

Rect Shape::opaqueArea() const
{
    // Strokes are passed over, since their brush is the default one, which paints nothing. Figures
    // added later cannot make the area any less covered, so the first match will do.
    const auto solid = std::ranges::find_if(
        figures_, [](const Figure& figure) { return figure.rectangle && figure.brush.isOpaque(); });
    return solid == figures_.end() ? Rect{} : *solid->rectangle;
}

} // namespace tindrel
