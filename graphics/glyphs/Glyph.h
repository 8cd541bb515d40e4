#pragma once

#include "runtime/display/Paint.h"

#include <span>
#include <string_view>

/// The drawings behind `customSign`. Their unit is a hundredth of the sign's radius.
namespace tindrel::glyphs {

/// One figure of a glyph. Outlines of one filled figure cut holes into each other; figures never do.
struct Figure {
    /// Filled or stroked: through a point list, along path data, or in a circle about each point of a list.
    enum class Kind { Polygon, Line, FilledPath, StrokedPath, Dots, Rings };

    Kind kind = Kind::Polygon;
    std::string_view data;
    /// A colour of its own, in place of the sign's.
    Color color = noColor;
    /// Of dots and rings.
    double radius = 0;
};

struct Glyph {
    /// Where the point (0, 0) of the figures lies: on the centre of the sign's disc, or on the sign's own
    /// origin wherever the disc is.
    enum class Anchor { Disc, Origin };

    static constexpr std::size_t mostFigures = 7;

    std::string_view name;
    /// Each over the earlier ones. Those that a glyph does not need have no data.
    Figure figures[mostFigures];
    Anchor anchor = Anchor::Disc;
};

/// The glyph that answers to exactly that name, or null.
const Glyph* glyphNamed(std::string_view name);

// The tables that it searches.

std::span<const Glyph> simpleGlyphs();
std::span<const Glyph> outlineGlyphs();
std::span<const Glyph> toolGlyphs();

} // namespace tindrel::glyphs
