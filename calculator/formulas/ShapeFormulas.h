#pragma once

#include "calculator/formulas/CalculatorEvents.h"
#include "shell/Settings.h"

#include <limits>

namespace tindrel {

/// A shape's inputs under their letters. Lengths are metres or feet, and an angle is in degrees.
struct ShapeValues {
    static constexpr double missing = std::numeric_limits<double>::quiet_NaN();

    double W = missing, L = missing, H = missing;
    double R = missing, R1 = missing, R2 = missing, D = missing;
    double A = missing, B = missing, C = missing, N = missing;

    void set(std::string_view variable, double value);
};

/// The results of the formula of that id. Nothing is checked: an impossible shape gives NaN or infinity.
std::vector<resultRow> solveShape(std::string_view id, const ShapeValues& values, UnitSystem system);

/// The area "A", the circumference "C" and the diameter "D" from the one of them that is known.
std::vector<resultRow> solveCircle(std::string_view known, double value);

} // namespace tindrel
