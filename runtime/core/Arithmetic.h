#pragma once

#include <limits>
#include <numbers>

namespace tindrel {

/// The one way from a real to an int: cuts the fraction, saturates out of range and gives 0 for NaN.
constexpr int toInt(double value)
{
    using Limits = std::numeric_limits<int>;
    if (value >= Limits::max())
        return Limits::max();
    if (value > Limits::min())
        return static_cast<int>(value);
    return value < 0 ? Limits::min() : 0;
}

/// The nearest whole number; halves go upward, so 2.5 gives 3 and -2.5 gives -2.
double roundHalfUp(double value);

inline int roundToInt(double value)
{
    return toInt(roundHalfUp(value));
}

constexpr double toRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

} // namespace tindrel
