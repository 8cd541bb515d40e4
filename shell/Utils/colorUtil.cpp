/*
 * Moves the three channels of a colour in a straight line toward one level, 255 to brighten and 0
 * to darken.
 */
#include "shell/Utils/colorUtil.h"

#include "runtime/core/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace tindrel::inline dornakUtils::colorUtil {
namespace {

Color movedToward(int level, Color color, double percent)
{
    // NaN counts as 0, since clamp would let it through. At 20 percent, a channel of 100 becomes
    // 131 toward white and 80 toward black.
    const double share = std::isnan(percent) ? 0 : std::clamp(percent, 0.0, 100.0) / 100;
    const auto moved = [&](int channel) { return roundToInt(channel + (level - channel) * share); };
    const auto [r, g, b] = hexToRgb(color);
    return rgbToHex(moved(r), moved(g), moved(b));
}

} // namespace

Color brightenColor(Color hexColor, double percent)
{
    return movedToward(255, hexColor, percent);
}

Color darkenColor(Color hexColor, double percent)
{
    return movedToward(0, hexColor, percent);
}

} // namespace tindrel::inline dornakUtils::colorUtil
