#pragma once

#include "runtime/core/Events.h"
#include "shell/Utils/Lengths.h"
#include "shell/Utils/Numbers.h"

#include <string>

namespace tindrel {

struct resultRow {
    /// A label, or the code of a unit or variable. `G::EMPTY` continues the row above in another unit.
    std::string_view t;
    double v = 0;
    std::string_view unit;
    /// Whether `v` is a length in feet that is to be written as feet and inches.
    bool feetAndInches = false;

    [[nodiscard]] std::string valueText() const { return feetAndInches ? feetsToString(v) : numberText(v); }
};

/// An answer of the formula engine.
struct CalculatorEvents {
    using Type = EventType<CalculatorEvents>;
    static constexpr Type CALCULATE_COMPLETED{"CALCULATE_COMPLETED"};
    static constexpr Type CONVERSION_COMPLETED{"CONVERSION_COMPLETED"};
    static constexpr Type CONVERSIONSPECIAL_COMPLETED{"CONVERSIONSPECIAL_COMPLETED"};

    Type type;
    std::vector<resultRow> resultArray;
    /// The code of the edited value, after a special conversion.
    std::string resultString;
};

} // namespace tindrel
