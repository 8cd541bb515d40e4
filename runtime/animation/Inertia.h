#pragma once

#include "runtime/animation/Tween.h"

namespace tindrel {

/// A value that has been let go of while it moved.
struct Throw {
    double from = 0;
    /// Units a second.
    double velocity = 0;
    /// By how much the speed drops in a second.
    double resistance = 100;
    /// Between these it comes to rest.
    double min = 0;
    double max = 0;
    Milliseconds shortest{};
    Milliseconds longest = 10s;
};

/// The tween that carries a throw on: with `Ease::ExpoOut` it sets out at the throw's velocity.
struct Glide {
    double to = 0;
    Milliseconds duration{};
};

Glide glideOf(const Throw& thrown);

} // namespace tindrel
