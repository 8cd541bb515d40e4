#pragma once

#include "runtime/display/Picture.h"

namespace tindrel {

/// The middle square of the picture, at the size of `G::ImgDimW` by `G::ImgDimH`.
[[nodiscard]] Picture thumbnailOf(const Picture& picture);

} // namespace tindrel
