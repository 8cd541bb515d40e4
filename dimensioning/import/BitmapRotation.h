#pragma once

#include "runtime/display/Picture.h"

namespace tindrel::BitmapRotation {

/// Turns a picture upright by the EXIF orientation `G::LoadedImageO`. A mirrored one is left as it is.
[[nodiscard]] Picture rotateImage(const Picture& picture);

} // namespace tindrel::BitmapRotation
