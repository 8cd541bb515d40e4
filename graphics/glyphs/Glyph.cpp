/*
 * Finds a glyph by name: an alias is first replaced by the glyph name it stands for, and the three
 * tables are then searched in turn, so the earliest match wins. A name that matches nothing gives
 * null, which callers have to check.
 */
#include "graphics/glyphs/Glyph.h"

#include <algorithm>

namespace tindrel::glyphs {
namespace {

struct Alias {
    std::string_view name;
    std::string_view glyph;
};

/// A tool-bar button reports its glyph's name, so a glyph that stands on several bars has one for each.
constexpr Alias aliases[]{
    {"textToolText", "textTool"},
    {"angleToolCheck", "lineToolCheck"},
    {"textToolCheck", "lineToolCheck"},
    {"zoomToolCheck", "lineToolCheck"},
    {"rainbowLine", "rainbow"},
    {"rainbowText", "rainbow"},
    {"rainbowAngle", "rainbow"},
    {"textSizeLine", "textSize"},
    {"textSizeAngle", "textSize"},
    {"textSizeText", "textSize"},
    {"lineWidthLine", "lineWidth"},
    {"lineWidthAngle", "lineWidth"},
    {"lineWidthText", "lineWidth"},
    {"textMetricsLine", "textMetrics"},
    {"textMetricsAngle", "textMetrics"},
    {"trashcanLine", "trashcan"},
    {"trashcanText", "trashcan"},
    {"trashcanAngle", "trashcan"},
    {"save", "checkTool"},
};

} // namespace

const Glyph* glyphNamed(std::string_view name)
{
    // One pass is enough, since no alias leads to another.
    if (const auto* alias = std::ranges::find(aliases, name, &Alias::name); alias != std::end(aliases))
        name = alias->glyph;

    for (const auto table : {simpleGlyphs(), outlineGlyphs(), toolGlyphs()}) {
        // The pointer leads into the table's own storage and not into the local span, so it
        // outlives the loop.
        if (const auto glyph = std::ranges::find(table, name, &Glyph::name); glyph != table.end())
            return &*glyph;
    }
    return nullptr;
}

} // namespace tindrel::glyphs
