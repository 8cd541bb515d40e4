/*
 * Slides the moving part and, after a drag step or a call of slideTo, repaints the band and
 * reports MOVED. The span is read from shubTop's own position.
 */
#include "instruments/caliper/Gauge.h"

#include "runtime/input/Touches.h"

#include <algorithm>

namespace tindrel {
namespace {

constexpr Color bandColor = 0xEEEEEE;

} // namespace

Gauge::Gauge(const Rect& band, double travel) : band_(band), travel_(travel)
{
    shubTop.setName("shubTop");
}

void Gauge::setCalibrating(bool calibrating)
{
    GraySprite.setVisible(!calibrating);
    shubTop.setVisible(!calibrating);
    setTouchable(!calibrating);
}

void Gauge::dragBy(DisplayObject& handle)
{
    // The drag area has height but no width, which keeps the part on a vertical track.
    listen(handle, PointerEvent::PRESS, [this] { touches().startDrag(shubTop, {.height = travel_}); });
    listen(handle, PointerEvent::MOVE, [this] { showSpan(); });
    listen(handle, PointerEvent::RELEASE, [this] { showSpan(); });
}

void Gauge::slideTo(double span)
{
    shubTop.setY(std::clamp(span, 0.0, travel_));
    // Setting the position sends no event by itself.
    showSpan();
}

void Gauge::showSpan()
{
    band_.height = span();
    GraySprite.clear();
    GraySprite.fill(Path::rectangle(band_), {bandColor});
    dispatch(GaugeEvent{GaugeEvent::MOVED});
}

} // namespace tindrel
