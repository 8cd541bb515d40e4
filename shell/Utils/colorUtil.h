#pragma once

#include "runtime/display/Paint.h"

namespace tindrel::inline dornakUtils::colorUtil {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

constexpr Rgb hexToRgb(Color hex)
{
    return {(hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF};
}

constexpr Color rgbToHex(int r, int g, int b)
{
    return r << 16 | g << 8 | b;
}

/// The colour moved that percentage of the way to white, and to black.
Color brightenColor(Color hexColor, double percent);
Color darkenColor(Color hexColor, double percent);

} // namespace tindrel::inline dornakUtils::colorUtil
