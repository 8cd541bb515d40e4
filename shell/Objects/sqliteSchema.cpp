#include "shell/Objects/sqliteSchema.h"

#include "shell/Objects/zSettingsPrivate.h"
#include "shell/Utils/Numbers.h"
#include "shell/Utils/Texts.h"

#include <algorithm>

namespace tindrel::sqliteSchema {
namespace {

constexpr Field id{"id", "INTEGER PRIMARY KEY AUTOINCREMENT"};

constexpr Field settingsFields[]{{"param", "CHAR(30) PRIMARY KEY"}, {"type", "CHAR(10)"}, {"value", "TEXT"}};
constexpr Field librariesFields[]{id, {"libtype", "VARCHAR(50)"}, {"libval", "TEXT"}};
constexpr Index librariesIndexes[]{
    {"idx_Libraries", "CREATE INDEX `idx_Libraries` ON `Libraries` (`libtype`);"}};
constexpr Field versionFields[]{{"num", "INTEGER DEFAULT 0"}};
constexpr Field dimensionsFields[]{
    id, {"description", "TEXT"}, {"elements", "TEXT"}, {"rotate", "INTEGER NOT NULL DEFAULT 0"}};
constexpr Field calculationsFields[]{id, {"calculation", "TEXT"}};

constexpr Table allTables[]{
    {"Settings", settingsFields},         {"Libraries", librariesFields, librariesIndexes},
    {"version", versionFields},           {"ImageDimensions", dimensionsFields},
    {"Calculations", calculationsFields},
};

struct SettingsRow {
    std::string_view param;
    std::string_view sqlBeforeValue;
};

constexpr SettingsRow settingsRows[]{
    {"MetricSystem", "insert into `Settings` values ('MetricSystem','int','"},
    {"PrecisionMetric", "INSERT INTO `Settings` VALUES ('PrecisionMetric','int','"},
    {"PrecisionImperial", "INSERT INTO `Settings` VALUES ('PrecisionImperial','int','"},
    {"DPI", "insert into `Settings` values ('DPI','number','"},
    {"DefaultAlarm", "insert into `Settings` values ('DefaultAlarm','int','"},
    {"DefaultAlarmTime", "insert into `Settings` values ('DefaultAlarmTime','number','"},
    {"shubler", "insert into `Settings` values ('shubler','int','"},
};

} // namespace

constinit const std::span<const Table> tables{allTables};

std::vector<std::string> getTableCreationSql(std::string_view tbl)
{
    const auto table =
        std::ranges::find(tables, lowerCase(tbl), [](const Table& any) { return lowerCase(any.TableName); });
    if (table == tables.end())
        return {};

    std::string columns;
    for (const Field& field : table->Fields)
        columns += concat(columns.empty() ? "`" : ",`", field.FieldName, "` ", field.FieldDDL);

    std::vector statements{concat("CREATE TABLE `", tbl, "` (", columns, ");")};
    for (const Index& index : table->Indexes)
        statements.emplace_back(index.IndexDDL);
    return statements;
}

std::string versionRowSql()
{
    return "INSERT INTO `version` (`num`) VALUES (1);";
}

std::vector<std::string> settingsRowsSql()
{
    std::vector<std::string> statements;
    for (const auto& [param, sqlBeforeValue] : settingsRows)
        statements.push_back(
            concat(sqlBeforeValue, numberText(zSettingsPrivate{}.get(param).value_or(0)), "');"));
    return statements;
}

} // namespace tindrel::sqliteSchema
