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

/// Opens the database, creates what it lacks and compacts it. One that is damaged is left as it is, and
/// every write then fails until another file takes its place. One that cannot be opened or made ready, for
/// want of room say, is tried again as it is needed.
void sqlinit();
/// False where the database is damaged, so that trying again is of no use.
[[nodiscard]] bool canSave();
/// Whether what the database reads is known to be on the disk: false from a commit that failed, which may
/// or may not have reached the disk whatever reads back, until a later commit has succeeded. A write that
/// fails at its commit makes one more commit at once, of a change of its own, to tell.
[[nodiscard]] bool readsAreDurable();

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
