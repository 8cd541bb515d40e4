#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// The root of the display. Its coordinates are the screen's pixels, and it collects what must be repainted.
class Stage : public Container {
public:
    explicit Stage(PixelSize size);

    [[nodiscard]] PixelSize size() const { return size_; }

    /// For an app that lays itself out for another size than the screen's.
    void resize(PixelSize size);

    /// The areas that have changed since the last call. There are few, and they do not overlap.
    [[nodiscard]] std::vector<Rect> takeChangedAreas();

private:
    void repaint(const Rect& area, double overhang) override;

    PixelSize size_;
    std::vector<Rect> changed_;
};

} // namespace tindrel
