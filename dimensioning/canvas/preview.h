#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/display/Container.h"

namespace tindrel {

/// The magnifier window, which shows what a dragging finger hides.
class preview : public Container {
public:
    explicit preview(double w);

    [[nodiscard]] PixelSize size() const { return size_; }

    /// Draws the picture over what the window shows, which is white at first.
    void drawit(const Picture& picture);

private:
    PixelSize size_;
    Bitmap& content_ = add<Bitmap>(Picture{}, Bitmap::Sampling::Nearest);
};

} // namespace tindrel
