/*
 * Turns the parts of a row into one number and back. When a part commits, its listener reports to
 * whoever listens to the row: a plain row passes its text on, a length row first combines all its
 * parts through `getVal`. `setVal` goes the other way and splits a value over the parts. The base
 * constructor sets the caption and the height below it, so fields are placed only after it, from
 * left to right in the order of the members.
 */
#include "calculator/forms/InputRows.h"

#include "calculator/formulas/measureUnits.h"
#include "graphics/QVFonts/BOX.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/Utils/Utilities.h"

#include <cmath>

namespace tindrel {
namespace {

constexpr double millimetresPerMetre = 1000;

/// That share of the width which is left when so many parts have margins around and between them.
double partWidth(int parts, double share)
{
    // There is one margin more than there are parts. Three parts with margins of 10 on a width of
    // 400 share 360, so 3/8, 3/8 and 2/8 give 135, 135 and 90.
    return share * (G::M.PROJW - (parts + 1) * G::formMargin);
}

bool isLength(double value)
{
    // NaN already fails the comparison; the second test refuses infinity.
    return value >= 0 && std::isfinite(value);
}

double roundedMillimetres(double millimetres)
{
    constexpr std::array steps{0.1, 0.5, 1.0, 5.0, 10.0, 50.0};
    // The setting is an index into the steps, with 0 when it is missing. A negative one turns into
    // a huge unsigned number, so it falls back to the first step like any other that is out of
    // range.
    const auto precision = static_cast<std::size_t>(toInt(G::getSettings("PrecisionMetric").value_or(0)));
    const double step = precision < steps.size() ? steps[precision] : steps.front();
    // With a step of 50, 987 gives 19.74, rounds to 20 and becomes 1000, a full metre that
    // `inputMetrics::setVal` has to carry.
    return step < 1 ? roundNum(millimetres, step) : roundHalfUp(millimetres / step) * step;
}

/// The fractions that the precision allows. An entry's id is its number of 32nds.
std::vector<SimpleComboEntry> inchFractions()
{
    std::vector<SimpleComboEntry> entries;
    for (int parts = 0; parts < partsPerInch; parts += inchStep())
        entries.push_back({.id = parts, .title = parts == 0 ? "-" : fractionText(parts), .stringid = ""});
    return entries;
}

} // namespace

InputRow::InputRow(const formulaInput& input)
{
    setName(std::string{input.variable});
    nextPlace_.y = add(BOX::classicTextDynamic({.txt = input.title})).height();
}

addInputNative& InputRow::addField(std::string_view unit, double width)
{
    auto& field = add<addInputNative>(addInputNative::Options{.tajp = addInputNative::Kind::numeric,
                                                              .titl = std::string{unit},
                                                              .w = width,
                                                              .pos = addInputNative::Layout::small,
                                                              .level = 3});
    return place(field, width);
}

addInputNative& InputRow::addLengthField(std::string_view unit, double width)
{
    auto& field = addField(unit, width);
    // Reads the whole row, not just this field. `getVal` is virtual and uses all the parts, so it
    // must run in the event and not while the row is being constructed.
    listen(field, TxtEvents::TEXT_CHANGED, [this] { report(numberText(getVal())); });
    return field;
}

void InputRow::report(std::string text)
{
    dispatch(TxtEvents{.type = TxtEvents::TEXT_CHANGED, .txt = std::move(text), .Variable = name()});
}

// A plain number.

inputClassic::inputClassic(const formulaInput& input)
    : InputRow(input), field_(addField(input.unit, partWidth(1, 1)))
{
    listen(field_, TxtEvents::TEXT_CHANGED, [this](const TxtEvents& event) { report(event.txt); });
}

double inputClassic::getVal() const
{
    return getNumber(field_.getVal());
}

void inputClassic::setVal(double value)
{
    field_.setVal(numberText(value));
}

// Metres and millimetres.

inputMetrics::inputMetrics(const formulaInput& input)
    : InputRow(input), metres_(addLengthField(measureUnits::meter, partWidth(2, 0.5))),
      millimetres_(addLengthField(measureUnits::milimeter, partWidth(2, 0.5)))
{
}

double inputMetrics::getVal() const
{
    return getNumber(metres_.getVal()) + getNumber(millimetres_.getVal()) / millimetresPerMetre;
}

void inputMetrics::setVal(double value)
{
    const double metres = std::floor(value);
    const double millimetres = roundedMillimetres(millimetresPerMetre * (value - metres));
    // Rounding can fill up the metre: 2.9996 in steps of 1 splits into 2 and 1000, and is shown as
    // 3 and 0.
    const bool carries = millimetres == millimetresPerMetre;
    metres_.setVal(isLength(value) ? numberText(carries ? metres + 1 : metres) : "");
    millimetres_.setVal(isLength(value) ? numberText(carries ? 0 : millimetres) : "");
}

// Feet and inches.

inputImperial::inputImperial(const formulaInput& input)
    : InputRow(input), feet_(addLengthField(measureUnits::feet, partWidth(3, 3.0 / 8))),
      inches_(addLengthField("inch", partWidth(3, 3.0 / 8))),
      fraction_(add<SimplestCombo>(inchFractions(), partWidth(3, 2.0 / 8)))
{
    place(fraction_, partWidth(3, 2.0 / 8));
    listen(fraction_, SimpleComboEvents::SIMPLE_COMBO_CHANGED, [this] { report(numberText(getVal())); });
}

double inputImperial::getVal() const
{
    // Decimals typed into feet or inches are dropped, so 5.7 feet counts as 5; parts of an inch
    // come from the combo alone.
    const auto whole = [](const addInputNative& field) { return std::trunc(getNumber(field.getVal())); };
    return decimalFeet(whole(feet_), whole(inches_), fraction_.getVal());
}

void inputImperial::setVal(double value)
{
    // For a value that is no length, 0 is split instead, which resets the fraction while both
    // fields are left empty.
    const auto [feet, inches, thirtySeconds] = inFeetAndInches(isLength(value) ? value : 0);
    feet_.setVal(isLength(value) ? numberText(feet) : "");
    inches_.setVal(isLength(value) ? numberText(inches) : "");
    fraction_.setVal(thirtySeconds);
}

} // namespace tindrel
