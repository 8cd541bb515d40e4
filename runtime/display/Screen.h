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

    Frame update();

    [[nodiscard]] const QImage& image() const { return *image_; }

private:
    Stage& stage_;
    std::unique_ptr<QImage> image_;
};

} // namespace tindrel
