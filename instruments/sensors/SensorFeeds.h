#pragma once

#include "shell/Scene.h"

// How a screen follows a sensor: for as long as it is open. On a phone without that sensor the screen says
// so, and closes a moment later.
namespace tindrel {

/// In degrees. Pitch is positive with the top edge raised, roll with the right edge lowered.
struct Tilt {
    double pitch = 0;
    double roll = 0;
};

void followMotion(Scene& screen, std::function<void(Tilt)> show);
/// The magnetic heading, in degrees.
void followHeading(Scene& screen, std::function<void(double)> show);

/// An angle that has gone past the vertical, counted back from it: 100 degrees give 80.
constexpr double fold(double degrees)
{
    return degrees > 90 ? 180 - degrees : degrees;
}

} // namespace tindrel
