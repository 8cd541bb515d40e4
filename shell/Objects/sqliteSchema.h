#pragma once

#include <span>
#include <string>
#include <vector>

/// The tables of the database.
namespace tindrel::sqliteSchema {

struct Field {
    std::string_view FieldName;
    std::string_view FieldDDL;
};

struct Index {
    std::string_view indexName;
    std::string_view IndexDDL;
};

struct Table {
    std::string_view TableName;
    std::span<const Field> Fields;
    std::span<const Index> Indexes;
};

/// In the order of their creation.
extern const std::span<const Table> tables;

/// The statements that create the table, whose name may be in any case, and its indexes.
std::vector<std::string> getTableCreationSql(std::string_view tbl);

/// The statements that fill the tables `version` and `Settings` of a new database.
std::string versionRowSql();
std::vector<std::string> settingsRowsSql();

} // namespace tindrel::sqliteSchema
