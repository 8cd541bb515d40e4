// The part of SQLClass that mirrors the settings record in the table `Settings`.

#include "shell/store/SQLClass.h"

#include "runtime/core/Arithmetic.h"
#include "shell/G.h"
#include "shell/Utils/Numbers.h"
#include "shell/store/SqlConnection.h"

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

/// Writes the field's value into its row, and the row itself where it is missing. A field is saved only
/// when a row took its value.
bool saveField(SqlConnection& writer, std::string_view name)
{
    const auto value = G::SettingsPrivate.get(name);
    if (!value)
        return true; // no such setting, so nothing to save
    const std::string param{name};
    const std::string text = numberText(*value);
    if (!writer.run({"update `Settings` set `value`=? where `param`=?", {text, param}}))
        return false;
    if (writer.changes() > 0)
        return true;
    const std::string type{zSettingsPrivate::typeOf(name)};
    return writer.run(
               {"insert into `Settings` (`param`,`type`,`value`) values (?,?,?)", {param, type, text}}) &&
           writer.changes() > 0;
}

/// Like a list write, the fields that could be saved are kept when one fails.
bool saveFields(std::span<const std::string_view> names)
{
    bool allSaved = true;
    const bool committed = doTransaction([&](SqlConnection& writer) {
        for (const std::string_view name : names)
            allSaved = writer.inTransaction() && saveField(writer, name) && allSaved;
        return true;
    });
    return committed && allSaved;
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
