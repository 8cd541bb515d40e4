/*
 * Moves a column of rows behind a mask, by finger or by program, and shows the place with a thumb
 * that fades out. Press, move and release feed a ScrollDrag; its glide, like the program's own
 * moves, runs through glideTo. The percentage follows the content while it moves, and reScroll
 * uses it to find the place again when the content's height has changed.
 */
#include "widgets/scrolling/VScroller.h"

#include "graphics/SimpleGraphics.h"
#include "runtime/input/Touches.h"
#include "shell/G.h"

#include <algorithm>
#include <cmath>

namespace tindrel {

VScroller::VScroller(double width, double height)
    : width_(width), height_(height), background_(CONTENTS.add(drawRectangle(0, 0, width, height, 0xFFFFFF)))
{
    thumb_.setTouchable(false);
}

void VScroller::doScroll()
{
    // The mask doubles as the sign that scrolling has started, so the listeners are added only
    // once.
    if (mask())
        return;
    setMask(Path::rectangle({0, 0, width_, height_}));
    background_.setHeight(height_ + overlap());
    drawThumb();

    listen(*this, PointerEvent::PRESS, [this](const PointerEvent& event) { press(event.position); });
    listen(*this, PointerEvent::MOVE, [this](const PointerEvent& event) { follow(event.position); });
    listen(*this, PointerEvent::RELEASE, [this](const PointerEvent& event) { release(event.position); });
}

void VScroller::reScroll()
{
    doScroll();
    // At 25 percent of an overlap of 800 the content belongs at -200.
    const double position = -percentage_ * overlap() / 100;
    if (position != CONTENTS.y() || position != restingPlace_)
        glideTo(position, 200ms, {});
    drawThumb();
}

// In a window 400 high with the content at 0, a row from 500 to 560 needs min(0, -160) = -160. For
// one from 500 to 1000 the bottom would need -600, but the top limits it to -500.
void VScroller::scrollIntoView(double top, double bottom)
{
    constexpr Milliseconds glideTime = 500ms;
    // As little as brings the bottom in, and never so far that the top goes out.
    const double position =
        std::clamp(std::max(std::min(restingPlace_, height_ - bottom), -top), -overlap(), 0.0);
    if (position == restingPlace_)
        return;
    stopTween(thumb_, Property::Alpha);
    thumb_.setAlpha(1);
    glideTo(position, glideTime, [this] { readPercentage(); });
}

void VScroller::clearContents()
{
    while (CONTENTS.children().size() > 1)
        CONTENTS.remove(*CONTENTS.children().back());
    // A glide still running would overwrite the y set next.
    stopTween(CONTENTS, Property::Y);
    CONTENTS.setY(restingPlace_ = 0);
}

void VScroller::resizeHeight(double height)
{
    const double shrinkage = height_ - height;
    height_ = height;
    // The background counts towards the content's bounds, so it must shrink to the window before
    // reScroll measures the overlap.
    background_.setHeight(height);
    if (mask())
        setMask(Path::rectangle({0, 0, width_, height_}));
    reScroll();

    if (localToGlobal({}).y == 0) {
        // Going from 800 to 600 moves the panel down by 200, so its bottom stays at 800.
        setY(y() + shrinkage);
        dispatch(ScrollzEvents{.type = ScrollzEvents::RESIZE_HAPPENS, .ResizeAmount = shrinkage});
    }
}

/// By how much the content is taller than the panel.
double VScroller::overlap() const
{
    return std::max(CONTENTS.bounds().bottom() - height_, 0.0);
}

void VScroller::press(Point position)
{
    // A finger that catches flying rows means to stop them, not to choose the one it happens to hit.
    if (std::abs(restingPlace_ - CONTENTS.y()) >= ScrollDrag::holdArea)
        touches().claim();

    stopTween(CONTENTS, Property::Y);
    stopTween(thumb_, Property::Alpha);
    thumb_.setAlpha(1);
    drag_.emplace(position, CONTENTS.y(), overlap(), now());
}

void VScroller::follow(Point position)
{
    // Until the finger leaves the hold area there is no position, and the touch stays unclaimed,
    // so that a tap can still reach a row.
    if (const auto y = drag_ ? drag_->follow(position.y, now()) : std::nullopt) {
        touches().claim();
        CONTENTS.setY(*y);
        readPercentage();
    }
}

void VScroller::release(Point position)
{
    if (!drag_)
        return;
    const auto [to, duration] = drag_->release(now());
    // Must be read before the drag is reset, as the press point is stored there.
    const double sideways = position.x - drag_->press().x;
    drag_.reset();
    glideTo(to, duration, [this] { readPercentage(); });

    constexpr double swipeShare = 0.4;
    if (std::abs(sideways) > swipeShare * width_)
        dispatch(ScrollzEvents{.type = ScrollzEvents::SWIPE_HAPPENS, .Swipe_way = sideways < 0 ? 1 : -1});
}

void VScroller::glideTo(double position, Milliseconds duration, Action onStep)
{
    // Set ahead of the tween, so isGliding tells the truth from the first moment.
    restingPlace_ = position;
    const auto fadeThumb = [this] { tween(*this, thumb_, Property::Alpha, 0, {.duration = 500ms}); };
    tween(*this, CONTENTS, Property::Y, position,
          {.duration = duration, .ease = Ease::ExpoOut, .onStep = std::move(onStep), .then = fadeThumb});
}

void VScroller::readPercentage()
{
    // Without an overlap the old percentage stays, which also avoids dividing by zero. The clamp
    // holds it within 0 to 100 while the content is pulled past an end.
    if (overlap() > 0)
        percentage_ = std::clamp(-CONTENTS.y(), 0.0, overlap()) * 100 / overlap();
    placeThumb();
}

void VScroller::drawThumb()
{
    const double thickness = G::SIZE(6);
    // The thumb is to the window as the window is to the content: 400 high with an overlap of 1200
    // gives 160000 / 1600 = 100.
    const Rect bar{width_ - thickness, 0, thickness, height_ * height_ / std::max(height_ + overlap(), 1.0)};
    thumb_.clear();
    thumb_.fill(Path::roundedRectangle(bar, thickness / 2), {.color = 0, .alpha = 0.61});
    stopTween(thumb_, Property::Alpha);
    thumb_.setAlpha(0);
    placeThumb();
}

void VScroller::placeThumb()
{
    // A thumb of 100 in a window of 400 has 300 to travel, so 25 percent puts it at 75.
    thumb_.setY((height_ - thumb_.height()) * percentage_ / 100);
}

} // namespace tindrel
