#include "runtime/display/Screen.h"

#include "runtime/qt/Conversions.h"
#include "runtime/qt/Renderer.h"

namespace tindrel {

Screen::Screen(Stage& stage) : stage_(stage), image_(std::make_unique<QImage>()) {}

Screen::~Screen() = default;

Frame Screen::update()
{
    std::vector<Rect> areas = stage_.takeChangedAreas();
    areas.insert(areas.end(), unfinished_.begin(), unfinished_.end());
    unfinished_.clear();
    if (const QSize size(stage_.size().width, stage_.size().height); size != image_->size()) {
        *image_ = QImage(size, QImage::Format_RGB32);
        areas = {Rect::of(stage_.size())};
    }

    Renderer renderer(Renderer::Target::Screen);
    for (const Rect& area : areas)
        renderer.render(stage_, {}, *image_, nearestPixels(area), Qt::black);
    // Where a picture or an effect found no memory, the next frame tries again, as memory may be back.
    if (!renderer.paintedAll())
        unfinished_ = areas;
    return {std::move(areas), renderer.objectsPainted(), renderer.layersRendered()};
}

} // namespace tindrel
