#pragma once

#include "runtime/display/Filters.h"
#include "shell/G.h"

namespace tindrel {

inline constexpr double downwards = 90;
inline constexpr double upwards = -90;

/// The one shadow of the app's bars, panels and labels, with its blur in design pixels.
inline DropShadow softShadow(double distance, double angle, double designBlur)
{
    return {.distance = distance,
            .angle = angle,
            .alpha = 0.4,
            .blur = G::SIZE(designBlur),
            .strength = 2,
            .quality = 3};
}

/// Of a bar along the top or the bottom of the screen.
inline DropShadow barShadow(double angle)
{
    return softShadow(G::SIZE(2), angle, 10);
}

/// Around the label of a key.
inline DropShadow labelShadow()
{
    return softShadow(0, downwards, 5);
}

} // namespace tindrel
