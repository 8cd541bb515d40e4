#pragma once

#include "runtime/display/Picture.h"
#include "runtime/display/Stage.h"

namespace tindrel {

/// What bringing the screen up to date took.
struct Frame {
    std::vector<Rect> areas;
    int objectsPainted = 0;
    int layersRendered = 0;
};

/// The stage's pixels, which a host shows. They are kept, and repainted only where something has changed.
class Screen {
public:
    explicit Screen(Stage& stage);
    ~Screen();

    /// Paints what has changed, and what the frame before could not paint for want of memory.
    Frame update();

    [[nodiscard]] const QImage& image() const { return *image_; }

private:
    Stage& stage_;
    std::unique_ptr<QImage> image_;
    /// The areas of a frame that lacked a part: they are painted again with the next.
    std::vector<Rect> unfinished_;
};

} // namespace tindrel
