/*
 * Holds the constant tables behind the unit converter: one array of units for each quantity, and a
 * list that joins each array to its title and picture. The converter makes a tile from each entry
 * of the list and a field from each unit of the chosen entry. The arrays come before the list,
 * because its initializer refers to them.
 */
#include "calculator/forms/Catalogues.h"

#include "calculator/formulas/measureUnits.h"

namespace tindrel {
namespace {

using namespace measureUnits;

// Each unit has a caption, a code and the unit's own text. The code names the field's row and
// tells the engine which value was edited, so it has to be unique within its array. Across arrays
// it may repeat: M stands for metres, square metres and cubic metres.
constexpr formulaInput length[]{
    {"Meters", "M", meter}, {"Milimeters", "MM", milimeter}, {"Kilometers", "KM", kilometer},
    {"Inches", "IN", inch}, {"Feets", "FT", feet},           {"Yards", "YD", yard},
    {"Miles", "MI", mile},
};
constexpr formulaInput area[]{
    {"Square Meters", "M", square_meter},
    {"Square Milimeters", "MM", square_milimeter},
    {"Square Kilometers", "KM", square_kilometer},
    {"Hectares", "HA", hectare},
    {"Square Inches", "IN", square_inch},
    {"Square Feets", "FT", square_feet},
    {"Square Yards", "YD", square_yard},
    {"Square Miles", "MI", square_mile},
    {"Acres", "AC", acre},
};
constexpr formulaInput volume[]{
    {"Cubic Meters", "M", cubic_meter},
    {"Cubic Milimeters", "MM", cubic_milimeter},
    {"Liters", "L", liter},
    {"Cubic Inches", "IN", cubic_inch},
    {"Cubic Feets", "FT", cubic_feet},
    {"Cubic Yards", "YD", cubic_yard},
    {"US Gallons", "USG", usGallon},
};
constexpr formulaInput mass[]{
    {"Kilogram", "KG", kilogram},
    {"Gram", "G", gram},
    {"Tonne", "T", tonne},
    {"Pound", "P", pound},
    {"Ounce", "O", ounce},
    {"US Ton", "UST", ustonne},
    {"Imperial Ton", "IMT", imptonne},
};
constexpr formulaInput speed[]{
    {"Meters per second", "MS", mps},
    {"Kilometers per hour", "KMH", kmph},
    {"Foot per second", "FS", fps},
    {"Miles per hour", "MIH", miph},
    {"Mach", "MCH", mach},
    {"Knot", "KN", knot},
};
constexpr formulaInput pressure[]{
    {"Atmosphere", "A", atmosphere},
    {"Pascal", "P", pascal},
    {"MiliBar", "MB", milibar},
    {"Torr", "T", torr},
    {"Pound-force per square inch", "PF", poundforce},
};
constexpr formulaInput temperature[]{
    {"Celsius", "C", celsius},
    {"Fahrenheit", "F", fahrenheit},
    {"Kelvin", "K", kelvin},
};
constexpr formulaInput energy[]{
    {"Joule", "J", joule},         {"Kilojoule", "KJ", kilojoule}, {"Gram calorie", "CAL", cal},
    {"Kilocalorie", "KCAL", kcal}, {"Watt hour", "WH", whatthour}, {"Kilowatt hour", "KWH", kwhattour},
};

// The position is the entry's number, counted from 1, so moving an entry changes what
// `Main::openUnits` shows for it. Eight entries just fill the converter's grid of 2 by 4.
constexpr formulaEntry subCats[]{
    {"Length", "UCLength", "3-8-length", length},
    {"Area", "UCArea", "3-6-area", area},
    {"Volume", "UCVolume", "3-7-volume", volume},
    {"Mass", "UCWeight", "3-10-mass", mass},
    {"Speed", "UCSpeed", "3-7-speed", speed},
    {"Pressure", "UCPressure", "3-5-pressure", pressure},
    {"Temperature", "UCTemperature", "3-6-temperature", temperature},
    {"Energy", "UCEnergy", "3-8-energy", energy},
};

} // namespace

std::span<const formulaEntry> quantityCatalogue()
{
    return subCats;
}

} // namespace tindrel
