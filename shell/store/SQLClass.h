#pragma once

#include "shell/store/SqlRecords.h"

#include <functional>
#include <optional>
#include <span>

namespace tindrel {
class SqlConnection;
}

/// The app's one database, on one connection that stays open. Each write is a transaction of its own, on
/// the disk when it returns. A read that fails gives no rows.
namespace tindrel::SQLClass {

/// Opens the database, creates what it lacks and compacts it. One that cannot be opened or is damaged is
/// left as it is, and every write of this run then fails.
void sqlinit();
[[nodiscard]] bool canSave();

// The settings record of `G`.

void readSettingsPrivate();
[[nodiscard]] bool saveSettingsPrivate();
[[nodiscard]] bool saveSettingsSomePrivate(std::string_view name);

// Reading.

SqlRows getAllResults(std::string sql, std::vector<SqlValue> values = {});
SqlRows getAllResultsPrivate(std::string sql);
/// The dimensioning projects, oldest first.
SqlRows getDimensions();
/// An empty row when there is no such project.
SqlRow getSingleDimension(int id);
/// Tells a read that failed from one that found nothing.
[[nodiscard]] bool lastReadFailed();

// Writing.

/// Gives the new row's id.
[[nodiscard]] std::optional<int> doInsertStatement(const SqlCompleteStatement& sql);
[[nodiscard]] bool doUpdateStatement(const SqlCompleteStatement& sql);
/// Commits the statements that succeed, and tells whether all did.
[[nodiscard]] bool doInsertStatements(std::span<const SqlCompleteStatement> sqls);
[[nodiscard]] bool doInsertStatementsSettingsPrivate(std::span<const SqlCompleteStatement> sqls);
/// Runs `work` on the database open for writing, in one transaction, which is committed if `work` says so.
[[nodiscard]] bool doTransaction(const std::function<bool(SqlConnection&)>& work);

} // namespace tindrel::SQLClass
