/*
 * Turns finger positions into content positions and, on release, the speed of the last moments
 * into a glide that ends within the scroll range.
 */
#include "widgets/scrolling/ScrollDrag.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tindrel {

ScrollDrag::ScrollDrag(Point press, double position, double overlap, Milliseconds time)
    : press_(press), offset_(press.y - position), overlap_(overlap),
      position_(position), newer_{position, time}, older_(newer_)
{
}

std::optional<double> ScrollDrag::follow(double fingerY, Milliseconds time)
{
    following_ = following_ || std::abs(fingerY - press_.y) >= holdArea;
    if (!following_)
        return std::nullopt;

    const double wanted = fingerY - offset_;
    // With an overlap of 500, a wanted 40 gives (40 + 0) / 2 = 20 and -540 gives -520; inside the
    // range both terms are equal.
    position_ = (wanted + std::clamp(wanted, -overlap_, 0.0)) / 2;
    if (time - older_.time > 50ms)
        older_ = std::exchange(newer_, {position_, time});
    return position_;
}

Glide ScrollDrag::release(Milliseconds time) const
{
    // The minimum of 20 ms rules out a division by zero.
    const std::chrono::duration<double> elapsed = std::max(time - older_.time, 20ms);
    return glideOf({.from = position_,
                    .velocity = (position_ - older_.position) / elapsed.count(),
                    .resistance = 300,
                    .min = -overlap_,
                    .max = 0,
                    .shortest = 300ms,
                    .longest = 10s});
}

} // namespace tindrel
