#pragma once

#include "runtime/display/Shape.h"
#include "shell/Utils/SvgReader.h"

namespace tindrel {

/// Turns the elements of one drawing into shapes, and keeps the box around them.
class svgDraw {
public:
    /// A shape in the drawing's own units and in the colours given; empty for an element of an unknown kind.
    std::unique_ptr<Shape> drawElement(const svgElement& item, std::optional<Color> fill = {},
                                       std::optional<Color> outline = {}, double outlinewidth = 0);

    // The box around all corners and ends so far. It leaves out strokes, transforms and the bulge of curves.
    double minx = 100'000;
    double miny = 100'000;
    double maxx = 0;
    double maxy = 0;

private:
    void takeIn(Point point);
};

} // namespace tindrel
