/*
 * Converts between millimetres or inches and pixels through the density, and lists marks by their
 * distance from zero. Both scales are built by divide from a tick pattern for one numbered
 * division. The density has to be above 0, since lengths are divided by it; usableDensity sees to
 * that.
 */
#include "instruments/caliper/Scales.h"

#include "instruments/Readings.h"
#include "shell/Objects/zSettingsPrivate.h"
#include "shell/Utils/Utilities.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace tindrel {
namespace {

using enum TickSize;

constexpr double millimetresPerInch = 25.4;

constexpr double lowestDensity = 30;
constexpr double highestDensity = 2000;
/// The pixels of a calibration drag that change the density by one.
constexpr double dragPerDpi = 20;

// The ticks of one numbered division.
constexpr std::array centimetre{Long, Short, Short, Short, Short, Middle, Short, Short, Short, Short};
// Sixteen ticks: whole and half inches are Long, quarters Middle, eighths Short and the sixteenths
// between them Shortest.
constexpr std::array inch{Long, Shortest, Short, Shortest, Middle, Shortest, Short, Shortest,
                          Long, Shortest, Short, Shortest, Middle, Shortest, Short, Shortest};
constexpr std::array vernierDivision{Long, Short, Short, Short, Short};

constexpr int vernierDivisions = 10;
constexpr double vernierDivisionMillimetres = 4.9;

// For divisions of 100 pixels with ten ticks, tick 3 of division 2 lies at 230. Each offset is
// computed from zero, so rounding errors do not add up. The first tick of a division carries its
// number.
std::vector<Mark> divide(int divisions, double pixelsEach, std::span<const TickSize> ticks)
{
    const double step = pixelsEach / static_cast<double>(ticks.size());
    std::vector<Mark> marks;
    for (int number = 0; number < divisions; ++number) {
        for (int index = 0; const TickSize size : ticks) {
            marks.push_back({.offset = number * pixelsEach + index * step, .size = size});
            if (index++ == 0)
                marks.back().label = number;
        }
    }
    return marks;
}

double pixelsOf(double millimetres, double dpi)
{
    return millimetres * dpi / millimetresPerInch;
}

} // namespace

double usableDensity(double dpi)
{
    // A NaN would pass through std::clamp unchanged, so it is caught first.
    return std::isnan(dpi) ? zSettingsPrivate{}.DPI : std::clamp(dpi, lowestDensity, highestDensity);
}

double calibratedDensity(double dpi, double drag)
{
    // Dragging down 100 pixels takes 300 to 295; dragging up raises the density.
    return usableDensity(dpi - drag / dragPerDpi);
}

std::vector<Mark> mainScale(Graduation graduation, double length)
{
    const double division = graduation.metric ? pixelsOf(10, graduation.dpi) : graduation.dpi;
    // The extra division gives the far end its numbered tick: a length of exactly 8 divisions
    // makes 9, numbered 0 to 8.
    const int divisions = toInt(std::ceil(length / division)) + 1;
    return graduation.metric ? divide(divisions, division, centimetre) : divide(divisions, division, inch);
}

std::vector<Mark> vernierScale(Graduation graduation)
{
    const int divisions = graduation.metric ? vernierDivisions : 0;
    const double division = pixelsOf(vernierDivisionMillimetres, graduation.dpi);
    auto marks = divide(divisions, division, vernierDivision);
    // The closing zero is added in both systems, so the result is never empty and its last mark
    // gives the vernier's length. In metric it lies at 49 mm.
    marks.push_back({.offset = divisions * division, .label = 0});
    return marks;
}

std::string lengthText(Graduation graduation, double span)
{
    // At 300 pixels per inch, a span of 450 is 1.5 inches, or 38.1 mm.
    const double inches = span / graduation.dpi;
    if (graduation.metric)
        return ROUND(inches * millimetresPerInch) + " mm";
    const std::string text = feetsToString(inches / inchesPerFoot, "-");
    return text.empty() ? "0" : text;
}

} // namespace tindrel
