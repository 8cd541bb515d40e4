#pragma once

#include "runtime/core/Geometry.h"

namespace tindrel {

/// A photo, turned, as large as fits an area and in the middle of it.
struct FittedView {
    /// The screen's pixels to one of the photo's.
    double scale = 1;
    Matrix matrix;
};

FittedView fitView(PixelSize photo, int quarterTurns, const Rect& area);

} // namespace tindrel
