/*
 * Strokes two crossing lines three times, widest first, so that each narrower colour leaves a rim
 * of the one beneath.
 */
#include "instruments/camera/HorVerCross.h"

#include "runtime/core/Arithmetic.h"
#include "shell/G.h"

#include <cmath>

namespace tindrel {

HorVerCross::HorVerCross(double w, double h)
{
    // Half the diagonal reaches the corners: 300 x 400 gives 250.
    const double reach = roundHalfUp(std::hypot(w, h)) / 2;
    for (const auto& [color, width] : {std::pair{0xFF0000, 3}, {0xFFFFFF, 2}, {0x000000, 1}}) {
        for (const Point end : {Point{0, reach}, Point{reach, 0}})
            stroke(Path::line(end * -1, end),
                   {.color = color, .width = G::SIZE(width), .cap = LineCap::Flat});
    }
    setTouchable(false);
}

} // namespace tindrel
