/*
 * Writes lengths in feet or yards as text in yards, feet, inches and fractions of an inch. A
 * length is first split into whole feet and a count of 32nds, which is rounded to the chosen step,
 * and the text is then put together from those parts.
 */
#include "shell/Utils/Lengths.h"

#include "runtime/core/Arithmetic.h"
#include "shell/G.h"
#include "shell/Utils/Numbers.h"
#include "shell/Utils/Texts.h"

#include <cmath>
#include <numeric>

namespace tindrel::inline dornakUtils::inline Utilities {
namespace {

constexpr int feetPerYard = 3;

std::string negated(const std::string& magnitude)
{
    return magnitude.empty() ? "" : concat("-", magnitude);
}

} // namespace

int inchStep()
{
    constexpr int wholeInches = 5;
    const int precision = toInt(G::getSettings("PrecisionImperial").value_or(0));
    // Precision 3 gives 8, a quarter inch, and 5 gives 32, a whole inch. Anything outside 0 to 5
    // falls back to the finest step.
    return precision >= 0 && precision <= wholeInches ? 1 << precision : 1;
}

FeetAndInches inFeetAndInches(double length)
{
    const int step = inchStep();
    const double feet = std::floor(length);
    // With step 8, 5.29 feet leave 111.36 parts, or 13.92 steps. These round to 14 steps, which
    // are 112 parts: 3 inches and 16/32.
    const int parts = step * roundToInt(inchesPerFoot * (length - feet) * partsPerInch / step);
    const int inches = parts / partsPerInch;
    // Rounding can fill up the foot: 5.999 feet at step 1 come to 384 parts, or 12 inches, which
    // must carry over to 6 feet and 0 inches.
    return {inches == inchesPerFoot ? feet + 1 : feet, inches % inchesPerFoot, parts % partsPerInch};
}

std::string fractionText(int thirtySeconds)
{
    if (thirtySeconds == 0)
        return {};
    const int common = std::gcd(thirtySeconds, partsPerInch);
    return concat(std::to_string(thirtySeconds / common), "/", std::to_string(partsPerInch / common), "\"");
}

std::string feetsToString(double feet, std::string_view separator)
{
    if (!std::isfinite(feet))
        return std::isnan(feet) ? "" : numberText(feet);
    // The sign is taken off first because `floor` would make -6 of -5.25. What rounds to nothing
    // gets no sign either.
    if (feet < 0)
        return negated(feetsToString(-feet, separator));

    const auto [wholeFeet, inches, thirtySeconds] = inFeetAndInches(feet);
    std::string text = wholeFeet > 0 ? numberText(wholeFeet) + "' " : "";
    // The inch mark comes last, so whole inches take it only when no fraction follows with its
    // own.
    if (inches > 0)
        text += concat(std::to_string(inches), thirtySeconds > 0 ? separator : "\"");
    else if (thirtySeconds > 0 && wholeFeet > 0)
        text += "0 ";
    return trim(text + fractionText(thirtySeconds));
}

std::string yardsToString(double yards)
{
    if (!std::isfinite(yards))
        return feetsToString(yards);
    if (yards < 0)
        return negated(yardsToString(-yards));

    const double wholeYards = std::floor(yards);
    const std::string rest = feetsToString((yards - wholeYards) * feetPerYard);
    return wholeYards > 0 ? concat(numberText(wholeYards), "yd ", rest) : rest;
}

} // namespace tindrel::inline dornakUtils::inline Utilities
