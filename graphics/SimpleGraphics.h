#pragma once

#include "runtime/display/Shape.h"

#include <array>

// Plain figures, each on a new shape. `roundcorners` is twice the corner's radius, and an outline of width 0
// is a hairline unless a function says otherwise.
namespace tindrel::inline SimpleGraphics {

using NewShape = std::unique_ptr<Shape>;

enum class GradientDirection { Horizontal, Vertical };

/// At an alpha of 0.01 or less it is an invisible touch area.
NewShape drawRectangle(double x, double y, double w, double h, Color color, double alpha = 1);
NewShape drawRectangleBordered(double x, double y, double w, double h, Color color, Color linecolor,
                               double linewidth);
NewShape drawRectangleBorderedEmpty(double x, double y, double w, double h, Color linecolor,
                                    double linewidth);

/// Has an outline only when its width is above 0.
NewShape drawRoundedRectangle(double x, double y, double w, double h, Color color, double roundcorners,
                              Color outlinecolor = 0, double outlinewidth = 0);
NewShape drawRoundedRectangleBorderedEmpty(double x, double y, double w, double h, double roundcorners,
                                           Color linecolor, double linewidth);

/// The gradient runs over w or h from the shape's origin. Has an outline only when its width is above 0.
NewShape drawFullGradientRectangle(double x, double y, double w, double h, std::array<Color, 2> colors,
                                   std::array<double, 2> alphas, GradientDirection direction,
                                   double roundcorners = 0, Color outlinecolor = 0, double outlinewidth = 0);

NewShape drawCircled(double x, double y, double radius, Color color);
NewShape drawCircledEmpty(double x, double y, double radius, Color linecolor, double linewidth);
NewShape drawLine(double x, double y, double x2, double y2, Color linecolor, double linewidth);

/// The marker of a combo box of that size, already in its place; in the main colour by default.
NewShape comboTriangle(double width, double height, Color color = noColor);

/// Filled figures: see `polygonFromPoints` and `pathFromData`.
NewShape drawPolygon(std::string_view points, Color foreColor);
NewShape drawPath(std::string_view data, Color foreColor);

} // namespace tindrel::inline SimpleGraphics
