#pragma once

#include "runtime/display/DisplayObject.h"

namespace tindrel {

/// A vector drawing: fills and strokes, each over the earlier ones.
///
/// A path that is a single upright rectangle or line is fitted to whole pixels, so that it is crisp and
/// neighbours leave no seam. Marks that must keep their exact places go into one path together.
class Shape : public DisplayObject {
public:
    Shape();
    ~Shape() override;

    Shape& fill(const Path& path, const Fill& fill);
    Shape& stroke(const Path& path, const Stroke& stroke);
    void clear();

protected:
    [[nodiscard]] Rect measure() const override;
    [[nodiscard]] bool contains(Point point) const override;
    void paint(const PaintContext& context) const override;
    [[nodiscard]] Rect opaqueArea() const override;

private:
    struct Figure;

    std::vector<Figure> figures_;
};

} // namespace tindrel
