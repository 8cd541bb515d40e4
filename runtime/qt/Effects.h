#pragma once

#include "runtime/display/Filters.h"

class QImage;

namespace tindrel {

/// How many pixels from a changed one the filter's result can change.
double reachOf(const Filter& filter);

/// The image has premultiplied alpha, and a transparent margin of the filter's reach. False where memory ran
/// out: the image is then of no use.
[[nodiscard]] bool applyFilter(QImage& image, const Filter& filter);

} // namespace tindrel
