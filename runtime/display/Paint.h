#pragma once

#include "runtime/core/Geometry.h"

#include <optional>

namespace tindrel {

/// 0xRRGGBB.
using Color = int;

/// Stands for "none" or "the default" where a function says so.
inline constexpr Color noColor = -1;

/// The far end of a linear gradient, which starts with the colour and the alpha of its fill.
struct Gradient {
    Color color = 0;
    double alpha = 1;
    Point from;
    Point to;
};

/// Fills by the even-odd rule. A fill takes touches and counts for its shape's size whatever its alpha.
struct Fill {
    Color color = 0;
    double alpha = 1;
    std::optional<Gradient> gradient;
};

enum class LineCap { Round, Flat };

/// Has round joins and scales with its shape. A width of 0 is a hairline: one device pixel at any scale.
struct Stroke {
    Color color = 0;
    double width = 0;
    LineCap cap = LineCap::Round;
};

} // namespace tindrel
