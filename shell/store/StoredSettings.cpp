// The part of SQLClass that mirrors the settings record in the table `Settings`.

#include "shell/store/SQLClass.h"

#include "runtime/core/Arithmetic.h"
#include "shell/G.h"
#include "shell/Utils/Numbers.h"

#include <nlohmann/json.hpp>

namespace tindrel::SQLClass {
namespace {

/// What a row's JSON text gives a field, all of which are numbers; nothing when it leaves the field alone.
std::optional<double> settingFrom(std::string_view type, std::string_view text)
{
    const auto value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded())
        return std::nullopt;

    const double number = value.is_number() ? value.get<double>() : 0;
    if (type == "number")
        return number;
    if (type == "int")
        return number == toInt(number) ? number : 0;
    if (type == "boolean")
        return text == "true" || text == "\"true\"" ? 1 : 0;
    if (type == "string")
        return value.is_string() ? getNumber(value.get_ref<const std::string&>()) : 0;
    return type == "array" ? std::optional{0.0} : std::nullopt;
}

bool saveFields(std::span<const std::string_view> names)
{
    std::vector<SqlCompleteStatement> updates;
    for (const std::string_view name : names) {
        if (const auto value = G::SettingsPrivate.get(name))
            updates.push_back(
                {"update `Settings` set `value`=? where `param`=?", {numberText(*value), std::string{name}}});
    }
    return doInsertStatements(updates);
}

} // namespace

void readSettingsPrivate()
{
    G::SettingsPrivate = {};
    if (!canSave())
        return;
    for (const SqlRow& row : getAllResults("select * from `Settings`")) {
        if (const auto value = settingFrom(row.text("type"), row.text("value")))
            G::SettingsPrivate.set(row.text("param"), *value);
    }
}

bool saveSettingsPrivate()
{
    return saveFields(zSettingsPrivate::getPropertyNames());
}

bool saveSettingsSomePrivate(std::string_view name)
{
    return saveFields({&name, 1});
}

} // namespace tindrel::SQLClass
