#pragma once

#include <optional>
#include <string_view>

namespace tindrel {

/// What a person makes of a formula line.
struct Reading {
    /// Nothing when the line is no expression, or a step of it has no finite value.
    std::optional<double> value;
    /// The largest term of any sum, which sets the size of rounding errors.
    double scale = 0;
    /// Whether the calculator may decline the line, as it may one with a group inside a group.
    bool mayBeDeclined = false;
};

/// A second opinion: reads the text of the line by recursive descent, and shares no code with the app.
Reading readLine(std::string_view line);

} // namespace tindrel
