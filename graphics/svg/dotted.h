#pragma once

#include "runtime/display/Path.h"

/// Adds dashed figures to a path that is to be stroked. Dashes and gaps are both `dashLength` long, which
/// is above 0, and every figure starts afresh with a dash.
namespace tindrel::dotted {

void drawLine(Path& g, Point start, Point end, double dashLength);
void drawCubicCurve(Path& g, Point start, Point cp1, Point cp2, Point end, double dashLength);

/// These two start at the rightmost point and run clockwise.
void drawCircle(Path& g, Point center, double radius, double dashLength);
void drawEllipse(Path& g, Point center, Point radii, double dashLength);

} // namespace tindrel::dotted
