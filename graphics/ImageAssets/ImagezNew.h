#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

struct pictureObject {
    /// The picture's name in the registry.
    std::string_view item;
    /// The side of the square; the picture's own unless this is above 0.
    double size = 0;
    /// A dimmed tile under the picture.
    bool back = true;
    /// A white frame ("ram") over it.
    bool ram = true;
    /// Whether the square's centre lies on the origin; otherwise its top-left corner does.
    bool center = false;
};

/// Shows a picture of the registry as a square.
class ImagezNew : public Container {
public:
    explicit ImagezNew(const pictureObject& picture);
};

} // namespace tindrel
