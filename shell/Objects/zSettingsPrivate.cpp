/*
 * Ties the text names of the settings to the members that hold them, through one constant table.
 * Reading, writing and asking for a type each look the name up there and go through the member
 * pointer of the matching entry, so no method needs a case per setting. A failed lookup gives
 * null, which each of them turns into its own answer.
 */
#include "shell/Objects/zSettingsPrivate.h"

#include "runtime/core/Arithmetic.h"

#include <algorithm>

namespace tindrel {
namespace {

/// One of the two member pointers is set.
struct Field {
    std::string_view name;
    int zSettingsPrivate::*whole = nullptr;
    double zSettingsPrivate::*real = nullptr;
};

// The order here is the order that `getPropertyNames` reports. A new setting needs an entry, and
// the count has to rise both here and in that method's return type.
constexpr std::array<Field, 7> fields{{
    {.name = "DPI", .real = &zSettingsPrivate::DPI},
    {.name = "DefaultAlarm", .whole = &zSettingsPrivate::DefaultAlarm},
    {.name = "DefaultAlarmTime", .real = &zSettingsPrivate::DefaultAlarmTime},
    {.name = "shubler", .whole = &zSettingsPrivate::shubler},
    {.name = "MetricSystem", .whole = &zSettingsPrivate::MetricSystem},
    {.name = "PrecisionMetric", .whole = &zSettingsPrivate::PrecisionMetric},
    {.name = "PrecisionImperial", .whole = &zSettingsPrivate::PrecisionImperial},
}};

/// Nothing for a name that no field has.
const Field* fieldNamed(std::string_view name)
{
    const auto* const field = std::ranges::find(fields, name, &Field::name);
    return field == fields.end() ? nullptr : field;
}

} // namespace

std::array<std::string_view, 7> zSettingsPrivate::getPropertyNames()
{
    std::array<std::string_view, fields.size()> names;
    std::ranges::transform(fields, names.begin(), &Field::name);
    return names;
}

std::string_view zSettingsPrivate::typeOf(std::string_view name)
{
    const Field* const field = fieldNamed(name);
    if (!field)
        return {};
    return field->whole ? "int" : "number";
}

std::optional<double> zSettingsPrivate::get(std::string_view name) const
{
    const Field* const field = fieldNamed(name);
    if (!field)
        return std::nullopt;
    // Both branches yield a double, so a whole setting of 3 comes out as 3.0.
    return field->whole ? this->*field->whole : this->*field->real;
}

void zSettingsPrivate::set(std::string_view name, double value)
{
    const Field* const field = fieldNamed(name);
    if (!field)
        return;
    if (field->whole)
        this->*field->whole = toInt(value);
    else
        this->*field->real = value;
}

} // namespace tindrel
