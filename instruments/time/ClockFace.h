#pragma once

#include "runtime/display/Container.h"
#include "runtime/text/TextField.h"

namespace tindrel {

/// A round button of the stopwatch and the countdown.
struct TimeSign {
    std::string_view glyph;
    Color color = 0;
    /// In the row at the bottom of the screen: the large one is 0, the small ones beside it -1 and 1.
    int place = 0;
};

inline constexpr TimeSign startSign{"play", 0x0088FF};
inline constexpr TimeSign stopSign{"stop", 0x990000};
inline constexpr TimeSign resetSign{"reset", 0x009900, 1};
inline constexpr TimeSign lapSign{"lap", 0x009900, -1};

/// The pale twin that stands in for a button while it cannot be used.
constexpr TimeSign disabled(TimeSign sign)
{
    sign.color = 0xDDDDDD;
    return sign;
}

/// The glyph in a ring, centred on its origin and named after the glyph.
std::unique_ptr<Container> drawTimeSign(const TimeSign& sign, double radius);
/// The same as a button, in its size and in its place on the screen.
std::unique_ptr<Container> timeButton(const TimeSign& sign);
/// The top of the row of buttons, with its margin.
double timeButtonsTop();

/// The large display of a time, in its place under the header.
std::unique_ptr<TextField> timeDisplay();

} // namespace tindrel
