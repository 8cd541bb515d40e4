#pragma once

#include <span>
#include <string_view>

namespace tindrel {

/// One input row of a form.
struct formulaInput {
    enum class Display {
        /// A plain number, with `unit` in its field.
        standard,
        /// A length, in metres and millimetres or in feet and inches.
        twoline,
        /// A plain number in square metres or square feet.
        area,
    };

    std::string_view title;
    /// The formula's letter or the unit's code; also the row's name.
    std::string_view variable;
    std::string_view unit;
    Display display = Display::standard;
};

/// One entry in the catalogue of the unit converter or of the geometry calculator.
struct formulaEntry {
    enum class Kind {
        classic,
        /// Has no results: its inputs convert into each other.
        classicspecial,
    };

    std::string_view title;
    /// The name of its picture or drawing.
    std::string_view image;
    /// The id of its quantity or formula, which is all that the engine reads.
    std::string_view Function;
    std::span<const formulaInput> input;
    /// A line above the inputs.
    std::string_view subtitle;
    Kind Type = Kind::classic;
};

} // namespace tindrel
