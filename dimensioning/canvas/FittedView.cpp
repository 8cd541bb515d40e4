/*
 * Turns the photo about the origin, scales it by the smaller of the two side ratios and moves its
 * centre onto the area's.
 */
#include "dimensioning/canvas/FittedView.h"

#include <algorithm>

namespace tindrel {

FittedView fitView(PixelSize photo, int quarterTurns, const Rect& area)
{
    const Matrix turn = Matrix{}.rotated(90 * quarterTurns);
    const Rect turned = turn.map(Rect::of(photo));
    const double scale = std::min(area.width / turned.width, area.height / turned.height);
    return {scale, turn.scaled(scale).translated(area.center() - turned.center() * scale)};
}

} // namespace tindrel
