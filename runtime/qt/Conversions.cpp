/*
 * Carries colours, paths and rectangles over to Qt's types. The three pixel functions differ in
 * how they round a rectangle's edges, and share pixelsBetween() for the limits and the step from
 * edges to sizes.
 */
#include "runtime/qt/Conversions.h"

#include "runtime/core/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace tindrel {
namespace {

// Edges may arrive crossed, as when coveredPixels() gets 0.4 to 0.8 and passes 1 and 0. The size
// is then 0, not negative.
QRect pixelsBetween(double left, double top, double right, double bottom)
{
    // Far beyond any screen or photo, yet small enough that Qt's int arithmetic cannot overflow.
    static constexpr int limit = 1 << 24;
    const auto edge = [](double place) { return std::clamp(toInt(place), -limit, limit); };
    return {edge(left), edge(top), std::max(edge(right) - edge(left), 0),
            std::max(edge(bottom) - edge(top), 0)};
}

} // namespace

QColor toQt(Color color, double alpha)
{
    // fromRgb() ignores any alpha in the number, so it is set separately. An alpha of 1.2 would
    // give 306 and is held at 255.
    QColor result = QColor::fromRgb(static_cast<QRgb>(color));
    result.setAlpha(std::clamp(roundToInt(alpha * 255), 0, 255));
    return result;
}

QPainterPath toQt(const Path& path)
{
    QPainterPath result;
    for (const Path::Segment& segment : path.segments()) {
        switch (segment.verb) {
        case Path::Verb::Move:
            result.moveTo(toQt(segment.end));
            break;
        case Path::Verb::Line:
            result.lineTo(toQt(segment.end));
            break;
        case Path::Verb::Quadratic:
            result.quadTo(toQt(segment.control1), toQt(segment.end));
            break;
        case Path::Verb::Cubic:
            result.cubicTo(toQt(segment.control1), toQt(segment.control2), toQt(segment.end));
            break;
        case Path::Verb::Close:
            result.closeSubpath();
            break;
        }
    }
    return result;
}

QRect nearestPixels(const Rect& rect)
{
    // Edges are rounded rather than the size, so rectangles that share an edge still meet. From
    // 0.4 to 1.6 becomes 0 to 2.
    return pixelsBetween(roundHalfUp(rect.x), roundHalfUp(rect.y), roundHalfUp(rect.right()),
                         roundHalfUp(rect.bottom()));
}

QRect coveredPixels(const Rect& rect)
{
    // Rounding goes inwards: 0.4 to 1.6 holds no whole pixel, and the width is 0.
    return pixelsBetween(std::ceil(rect.x), std::ceil(rect.y), std::floor(rect.right()),
                         std::floor(rect.bottom()));
}

QRect touchedPixels(const Rect& rect, double overhang)
{
    // Hairlines, anti-aliasing and fitting to pixels all stay within this.
    constexpr double fringe = 1;
    const Rect all = rect.inflated(overhang + fringe);
    return pixelsBetween(std::floor(all.x), std::floor(all.y), std::ceil(all.right()),
                         std::ceil(all.bottom()));
}

} // namespace tindrel
