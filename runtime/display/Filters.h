#pragma once

#include "runtime/display/Paint.h"

#include <variant>

namespace tindrel {

// Filters work in device pixels, whatever the scale of their object. `blur` is the width of a box blur,
// `quality` the number of its passes, and `strength` multiplies the blurred silhouette.

struct DropShadow {
    double distance = 4;
    /// Degrees clockwise from the x axis: 90 casts the shadow downwards.
    double angle = 45;
    Color color = 0;
    double alpha = 1;
    double blur = 4;
    double strength = 1;
    int quality = 1;

    friend bool operator==(const DropShadow&, const DropShadow&) = default;
};

struct Glow {
    Color color = 0;
    double alpha = 1;
    double blur = 6;
    double strength = 2;
    int quality = 1;
    /// Whether the glow lies inside the object's edge instead of around it.
    bool inner = false;

    friend bool operator==(const Glow&, const Glow&) = default;
};

struct Blur {
    double blur = 4;
    int quality = 1;

    friend bool operator==(const Blur&, const Blur&) = default;
};

using Filter = std::variant<DropShadow, Glow, Blur>;

} // namespace tindrel
