#pragma once

#include "runtime/display/Shape.h"

#include <random>

namespace tindrel {

/// A light over the whole screen that changes at every tick: to another of its colours or, when it
/// blinks, to black and a colour in turn. Until the first tick it is clear, but takes touches.
class colorRandomizer : public Shape {
public:
    colorRandomizer(std::span<const Color> colors, Milliseconds duration, bool blink);

private:
    void tick();
    Color pickColor();
    void shine(const Fill& light);

    std::vector<Color> COLORZ;
    bool BLNK;
    bool dark_ = false;
    Color lastcolor = noColor;
    std::mt19937 random_;
};

} // namespace tindrel
