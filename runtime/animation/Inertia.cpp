#include "runtime/animation/Inertia.h"

#include "runtime/core/Arithmetic.h"

#include <algorithm>
#include <cmath>

namespace tindrel {

Glide glideOf(const Throw& thrown)
{
    // An exponential ease-out sets out at this multiple of its mean speed.
    constexpr double initialHaste = 10 * std::numbers::ln2;
    const auto limited = [&](double seconds) {
        return std::clamp(Milliseconds{roundToInt(seconds * 1000)}, thrown.shortest, thrown.longest);
    };

    const std::chrono::duration<double> unhindered = limited(std::abs(thrown.velocity) / thrown.resistance);
    const double to =
        std::clamp(thrown.from + thrown.velocity * unhindered.count() / initialHaste, thrown.min, thrown.max);

    // A way that a bound cuts short takes less time, so that it still sets out at the same speed.
    const double way = to - thrown.from;
    const bool onward = way * thrown.velocity > 0 && thrown.from >= thrown.min && thrown.from <= thrown.max;
    return {to, limited(onward ? initialHaste * way / thrown.velocity : 0)};
}

} // namespace tindrel
