#include "runtime/display/Stage.h"

#include "runtime/Runtime.h"
#include "runtime/qt/Conversions.h"

#include <algorithm>
#include <utility>

namespace tindrel {

Stage::Stage(PixelSize size) : size_(size), changed_{Rect::of(size)}
{
    onStage_ = true;
}

void Stage::resize(PixelSize size)
{
    size_ = size;
    changed_.clear();
    repaint(Rect::of(size), 0);
}

std::vector<Rect> Stage::takeChangedAreas()
{
    return std::exchange(changed_, {});
}

void Stage::repaint(const Rect& area, double overhang)
{
    Rect change = fromQt(touchedPixels(area, overhang)).intersected(Rect::of(size_));
    if (area.isNull() || change.isNull())
        return;

    // Each area costs a walk through the display list, so many small ones are worse than one large one.
    constexpr std::size_t mostAreas = 6;
    const auto joins = [&](const Rect& old) {
        return old.intersects(change) || changed_.size() >= mostAreas;
    };
    for (auto old = changed_.end(); (old = std::ranges::find_if(changed_, joins)) != changed_.end();) {
        change = change.united(*old);
        changed_.erase(old);
    }
    changed_.push_back(change);
    host().wake();
}

} // namespace tindrel
