/*
 * Makes the key tables of the keypads: the main one from a fixed list, the conversions from
 * `unitPairs`, and the inches and 32nds by counting. Each key carries its colours, its label and
 * the id that it reports. Keys are stored row by row, so inserting one shifts those behind it, and
 * `cols` decides where a row ends.
 */
#include "calculator/keypad/calcButtonDefs.h"

#include "calculator/keypad/arithmetic/ConversionKeys.h"
#include "calculator/keypad/arithmetic/KeyIds.h"
#include "calculator/keypad/arithmetic/formulaItem.h"
#include "shell/Utils/Lengths.h"
#include "shell/Utils/Texts.h"

#include <bit>

namespace tindrel::calcButtonDefs {
namespace {

constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;

constexpr Colors GRN{0x009900, white}; // green
constexpr Colors YE{0xFBB03B, black};  // yellow
constexpr Colors GD{0x4D4D4D, white};  // dark grey
constexpr Colors RE{0xDD0000, white};  // red
constexpr Colors GR{0xCCCCCC, black};  // light grey
constexpr Colors BL{0x193E89, white};  // blue

/// At this size "Gallon" and "31/32" fit, so that on a narrow screen all labels of their keypads stay alike.
constexpr double fontForLongLabels = 0.335;

// Without an id of its own a key reports its title, so "7" is both label and id.
struct MainKey {
    Colors colors;
    std::string_view title;
    std::string_view keyw = title;
};

// clang-format off
constexpr auto mainKeys = std::to_array<MainKey>({
    {GRN, "Use", KeyIds::use}, {YE, KeyIds::feetAndInches}, {GD, "π"},
    {RE, "C", KeyIds::clearLast}, {RE, "AC", KeyIds::clearAll},

    {GR, "1/x", KeyIds::inverse}, {GR, "√", KeyIds::root}, {GR, "x²", KeyIds::square},
    {GR, "x³", KeyIds::cube}, {GR, calcSymbols::plmin, KeyIds::sign},

    {GD, "7"}, {GD, "8"},  {GD, "9"}, {GR, "("},                  {GR, ")"},
    {GD, "4"}, {GD, "5"},  {GD, "6"}, {GR, "x"},                  {GR, "÷"},
    {GD, "1"}, {GD, "2"},  {GD, "3"}, {GR, "+"},                  {GR, "-"},
    {GD, "0"}, {GR, "00"}, {GR, "."}, {GR, "%", KeyIds::percent}, {BL, "="},
});
// clang-format on

struct ConversionPage {
    Colors turnKey;
    /// For lengths, areas, volumes and masses.
    std::array<Color, 4> quantityColors;
    // Exchanges the units of each pair, so that the page converts the other way.
    bool swapped;
};

constexpr ConversionPage firstPage{{white, black}, {0xFF0000, 0x00AD00, 0x00ADFF, 0xFF9E18}, false};
// The same quantities in the same order as on the first page, at about half the brightness.
constexpr ConversionPage secondPage{{0x444444, white}, {0x7F0000, 0x005600, 0x00567F, 0x7F4F0C}, true};

Table conversionKeys(const ConversionPage& page)
{
    Table table{.cols = 4, .items = {{page.turnKey, "INV", "INV"}}};
    for (const UnitPair& pair : unitPairs) {
        // The quantity's enum value is the index here, so the colours must stand in the enum's
        // order; `at` throws for a value beyond the four.
        const Color color = page.quantityColors.at(static_cast<std::size_t>(pair.quantity));
        const std::string from{page.swapped ? pair.to : pair.from};
        const std::string to{page.swapped ? pair.from : pair.to};
        // The unit to convert from is both label and first id, the other one both lower label and
        // second id.
        table.items.push_back({{color, white}, from, from, to, fontForLongLabels});
    }
    return table;
}

/// The coarser the fraction, the darker its key, as the marks on a tape are longer.
Color fractionColor(int thirtySeconds)
{
    constexpr std::array<Color, 5> byFactorsOfTwo{white, 0xDDDDDD, 0xBBBBBB, 0x999999, 0x888888};
    // Counts how often the number can be halved: 1 gives 0 and white, 24 gives 3 and 0x999999, 16
    // gives 4 and the darkest. For 0 the count is the full width of the type, which the limit
    // below brings back to the last colour.
    const auto twos = static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(thirtySeconds)));
    return byFactorsOfTwo[std::min(twos, byFactorsOfTwo.size() - 1)];
}

} // namespace

Table calcExt()
{
    Table table{.cols = 5};
    for (const auto& [colors, title, keyw] : mainKeys)
        table.items.push_back({colors, std::string{title}, std::string{keyw}});
    return table;
}

std::array<Table, 2> calcConv()
{
    return {conversionKeys(firstPage), conversionKeys(secondPage)};
}

Table calcInch()
{
    Table table{.cols = 3};
    for (int inches = 0; inches < inchesPerFoot; ++inches) {
        const std::string number = std::to_string(inches);
        table.items.push_back(
            {{white, black}, concat(number, measureUnits::inch), concat(inchPrefix, number)});
    }
    return table;
}

Table calcInchParts()
{
    Table table{.cols = 4};
    // The id holds the plain count of 32nds, so the key for 8 reports "inchpart8" whatever its
    // label reads. Zero gets its label without `fractionText`.
    for (int parts = 0; parts < partsPerInch; ++parts) {
        table.items.push_back({.colors = {fractionColor(parts), black},
                               .title = parts == 0 ? "0" : fractionText(parts),
                               .keyw = concat(inchPartPrefix, std::to_string(parts)),
                               .largestFont = fontForLongLabels});
    }
    return table;
}

} // namespace tindrel::calcButtonDefs
