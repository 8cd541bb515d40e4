#pragma once

#include "runtime/core/Geometry.h"

#include <optional>
#include <span>
#include <vector>

namespace tindrel {

/// One or more outlines, to be filled, stroked or used as a mask. A fill closes each outline by itself.
class Path {
public:
    enum class Verb { Move, Line, Quadratic, Cubic, Close };

    struct Segment {
        Verb verb = Verb::Move;
        Point end;
        Point control1;
        Point control2;
    };

    static Path line(Point from, Point to);
    static Path polyline(std::span<const Point> points);
    static Path polygon(std::span<const Point> points);
    static Path rectangle(const Rect& rect);
    static Path roundedRectangle(const Rect& rect, double cornerRadius);
    static Path ellipse(const Rect& box);
    static Path circle(Point center, double radius);

    Path& moveTo(Point point);
    Path& lineTo(Point point);
    Path& quadTo(Point control, Point end);
    Path& cubicTo(Point control1, Point control2, Point end);
    Path& close();
    /// Adds the other path's outlines to this one's.
    Path& add(const Path& other);

    [[nodiscard]] std::span<const Segment> segments() const { return segments_; }

    /// The rectangle, when the path is just one upright rectangle or one level or plumb line.
    [[nodiscard]] std::optional<Rect> asRectangle() const;

    /// Whether the point lies inside, by the even-odd rule.
    [[nodiscard]] bool contains(Point point) const;

private:
    Path& append(const Segment& segment);
    Path& cornerTo(Point corner, Point end);

    std::vector<Segment> segments_;
};

} // namespace tindrel
