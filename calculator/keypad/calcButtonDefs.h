#pragma once

#include "runtime/display/Paint.h"

#include <array>
#include <string>
#include <vector>

/// What stands on the calculator's four keypads.
namespace tindrel::calcButtonDefs {

struct Colors {
    Color color;
    Color forecolor; ///< of the label
};

struct Key {
    Colors colors;
    std::string title;
    std::string keyw; ///< the id that the key reports
    /// The lower label of a conversion key, which is also its second id.
    std::string title2;
    /// A limit to the font size, as a share of the key's width.
    double largestFont = 1;
};

struct Table {
    std::size_t cols;
    /// Row by row.
    std::vector<Key> items;
};

/// The colour of the display's panel.
inline constexpr Color SCR = 0xA2AF9E;

/// The ids on the two keypads for feet and inches are these, followed by the number of inches or 32nds.
inline constexpr std::string_view inchPrefix = "inch";
inline constexpr std::string_view inchPartPrefix = "inchpart";

/// The main keypad.
Table calcExt();
/// The two pages of conversions, one for each direction. The key INV, which has no second id, turns them.
std::array<Table, 2> calcConv();
Table calcInch();
Table calcInchParts();

} // namespace tindrel::calcButtonDefs
