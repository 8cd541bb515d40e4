#include "runtime/core/Arithmetic.h"

#include <cmath>

namespace tindrel {

double roundHalfUp(double value)
{
    // Not floor(value + 0.5): that sum is itself rounded, and lifts values just below a half.
    const double below = std::floor(value);
    return value - below >= 0.5 ? below + 1 : below;
}

} // namespace tindrel
