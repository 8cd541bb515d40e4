/*
 * Finds the pair of units whose key was pressed, in either direction, and returns the converted
 * value with a note of the sum. The ids are built from the unit names at each search, so a key
 * works only if its id has the form that conversionId() gives.
 */
#include "calculator/keypad/arithmetic/ConversionKeys.h"

#include "shell/Utils/Lengths.h"
#include "shell/Utils/Numbers.h"
#include "shell/Utils/Texts.h"

namespace tindrel {
namespace {

/// A note has room for the names that a key must shorten.
std::string_view writtenOut(std::string_view unit)
{
    if (unit == measureUnits::usGallon_short)
        return measureUnits::usGallon;
    return unit == measureUnits::ustonne_short ? measureUnits::ustonne : unit;
}

UnitPair reversed(const UnitPair& pair)
{
    // The factors change places along with the units, so one table entry serves both ways: if 1 of
    // the first makes 3 of the second, 6 of the second come to 6 x 1 / 3 = 2 of the first.
    return {pair.quantity, pair.to, pair.from, pair.per, pair.times};
}

ConvertedValue convert(const UnitPair& pair, double value)
{
    // Rounded once and used for both, so the note and the result line show the same number.
    const double converted = roundNumExtraSpec(value * pair.times / pair.per);
    return {converted, concat(numberText(roundNumExtraSpec(value)), writtenOut(pair.from), " = ",
                              numberText(converted), writtenOut(pair.to))};
}

/// Tells feet and yards once more, as they are read off a tape.
ConvertedValue withTapeReading(ConvertedValue converted, std::string_view unit)
{
    if (unit == measureUnits::feet)
        converted.note += concat(" = ", feetsToString(converted.value));
    else if (unit == measureUnits::yard)
        converted.note += concat(" = ", yardsToString(converted.value));
    return converted;
}

} // namespace

std::string conversionId(std::string_view from, std::string_view to)
{
    return concat(from, "-", to);
}

std::optional<ConvertedValue> convertByKey(std::string_view id, double value)
{
    for (const UnitPair& pair : unitPairs) {
        if (id == conversionId(pair.from, pair.to))
            return withTapeReading(convert(pair, value), pair.to);
        if (id == conversionId(pair.to, pair.from))
            return convert(reversed(pair), value);
    }
    // The calculator takes this as a sign that the key belongs to the expression.
    return std::nullopt;
}

} // namespace tindrel
