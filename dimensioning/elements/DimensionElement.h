#pragma once

#include "runtime/core/Geometry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tindrel {

/// One mark on a photo, as it is stored. Its points are pixels of the upright photo and its sizes are design
/// units. Every kind carries every field, and ignores those that it does not use.
struct DimensionElement {
    enum class Kind { Line, Angle, Callout, Unknown };

    /// As `x2` or `x3`: that point has not been placed.
    static constexpr int unset = -1;
    static constexpr int mostPointers = 5;
    /// What the field of each of its texts takes, far beyond what a photo can show. A stored text may be
    /// longer, and is kept whole.
    static constexpr std::size_t mostTextBytes = 10'000;

    /// The type: "line", "angle" or "text". An element of any other is kept, but not shown.
    std::string tip = "line";
    /// The ends of a line, the opposite corners of a callout, or an arm's end and the vertex of an angle.
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    /// The end of an angle's second arm.
    int x3 = 0;
    int y3 = 0;
    int lineWidth = 1;
    int lineType = 0;   ///< solid, dotted, dashed or dash-dot
    int arrowStyle = 0; ///< how a line ends (see `endStyles`)
    int colorStyle = 0; ///< an index of `ColorStyles`
    int textSize = 0;
    /// The dimension of a line, the text of a callout, or an angle's label in place of its degrees.
    std::string textDesc;
    /// The comment below a line or below an angle's label.
    std::string textComm;
    /// Whether a line's texts have a background.
    bool textBack = false;
    /// Where a callout's pointers end.
    std::vector<Point> attachments;

    [[nodiscard]] Kind kind() const;

    [[nodiscard]] Point p1() const { return pixel(x1, y1); }
    [[nodiscard]] Point p2() const { return pixel(x2, y2); }
    [[nodiscard]] Point p3() const { return pixel(x3, y3); }
    [[nodiscard]] bool hasP2() const { return x2 != unset; }
    [[nodiscard]] bool hasP3() const { return x3 != unset; }

    /// Those of the three points that have been placed, in order.
    [[nodiscard]] std::vector<Point> anglePoints() const;
    [[nodiscard]] Rect calloutBox() const { return Rect::spanning(p1(), p2()); }

    /// Places point 1, 2 or 3. The fraction is cut off.
    void setPoint(int number, Point place);

    friend bool operator==(const DimensionElement&, const DimensionElement&) = default;

private:
    static Point pixel(int x, int y) { return {static_cast<double>(x), static_cast<double>(y)}; }
};

using DimensionElements = std::vector<DimensionElement>;

} // namespace tindrel
