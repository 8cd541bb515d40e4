#pragma once

#include "runtime/display/Filters.h"

class QImage;

namespace tindrel {

/// How many pixels from a changed one the filter's result can change.
double reachOf(const Filter& filter);

/// The image has premultiplied alpha, and a transparent margin of the filter's reach.
void applyFilter(QImage& image, const Filter& filter);

} // namespace tindrel
