#pragma once

#include "runtime/display/DisplayObject.h"

namespace tindrel {

enum class Ease { Linear, QuadOut, CubicInOut, CircOut, ExpoOut };

enum class Property { X, Y, Alpha };

struct Timing {
    Milliseconds duration{};
    Ease ease = Ease::QuadOut;
    /// Runs after each step, the last one included.
    Action onStep;
    /// Runs when the end is reached, and not when the tween is stopped or replaced.
    Action then;
};

/// Hands `apply` the values from one number to another: one for each frame, and the last exactly on time.
Connection animate(Owner& owner, double from, double to, const Timing& timing,
                   std::function<void(double)> apply);

/// Moves a property from where it is to a value, in place of any running tween of that property.
/// The tween ends with its owner and with its target.
Connection tween(Owner& owner, DisplayObject& target, Property property, double to, const Timing& timing);

/// Leaves the property where it is.
void stopTween(DisplayObject& target, Property property);

} // namespace tindrel
