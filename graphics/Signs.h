#pragma once

#include "runtime/display/Container.h"

namespace tindrel::inline SimpleGraphics {

struct signObject {
    /// The glyph's radius. The disc under it and the ring around it have 0.9 of that.
    double r = 0;
    /// The glyph's name; one that is unknown gives the disc and the ring alone.
    std::string_view what;
    /// The width of the ring and of the glyph's strokes.
    double linewidth = 0;
    /// The ring's colour; `noColor` for no ring.
    Color linecolor = 0;
    /// The disc's colour; with `noColor` it cannot be seen, but still takes touches.
    Color backcolor = 0;
    Color forecolor = 0;
    /// Whether the centre lies on the origin; otherwise it lies at (r, r).
    bool center = true;
};

/// An icon glyph on its disc.
std::unique_ptr<Container> customSign(const signObject& sign);

} // namespace tindrel::inline SimpleGraphics
