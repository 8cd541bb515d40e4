#pragma once

#include "runtime/display/Path.h"

#include <string_view>

namespace tindrel {

/// The points of a list such as "1,1 5,1 5,5". Entries that are no pair are skipped.
std::vector<Point> pointsFromText(std::string_view points);
Path polygonFromPoints(std::string_view points);

/// What the command S draws: the glyphs' data means a quadratic curve by it, SVG files a smooth cubic one.
enum class ShortCurve { Quadratic, SmoothCubic };

/// The outlines of path data (see `readSVGPath`) with the commands M, L, H, V, C and S, absolute or
/// relative. Other commands, and those that lack numbers, draw nothing.
Path pathFromData(std::string_view data, ShortCurve shortCurve = ShortCurve::Quadratic);

} // namespace tindrel
