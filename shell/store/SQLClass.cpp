#include "shell/store/SQLClass.h"

#include "runtime/Runtime.h"
#include "shell/Objects/sqliteSchema.h"
#include "shell/store/SqlConnection.h"

#include <algorithm>

namespace tindrel::SQLClass {
namespace {

using Mode = SqlConnection::Mode;

struct Store {
    std::string path = host().info().storageFolder + "/plorvextoolbox.db";
    /// Open for writing as long as the database is sound, and only for reading otherwise.
    SqlConnection connection;
    bool sound = false;
    bool lastReadFailed = false;
};

/// A commit is on the disk once it returns: the journal stays and is voided, synced, as the commit's
/// last step, so that no name in the folder has to reach the disk for it, as a deleted journal's would.
bool makeCommitsDurable(SqlConnection& connection)
{
    const auto mode = connection.run({"PRAGMA journal_mode=PERSIST"});
    return mode && !mode->empty() && mode->front().text("journal_mode") == "persist" &&
           connection.run({"PRAGMA synchronous=FULL"});
}

Store& store()
{
    return resident<Store>();
}

/// The connection, on whatever file has the database's name now. A file that another program put in the
/// place of the database, such as a backup put back, is opened anew, as it would be at the next start.
SqlConnection& connection()
{
    SqlConnection& connection = store().connection;
    if (connection.hasMoved()) {
        connection = {store().path, store().sound ? Mode::Write : Mode::Read};
        if (store().sound)
            std::ignore = makeCommitsDurable(connection);
    }
    return connection;
}

/// Runs `work` in a transaction, which is committed if `work` says so.
template <std::predicate<SqlConnection&> Work>
bool transact(SqlConnection& connection, Work work)
{
    return connection.run({"BEGIN IMMEDIATE"}) && work(connection) && connection.run({"COMMIT"});
}

template <std::predicate<SqlConnection&> Work>
bool write(Work work)
{
    if (!store().sound)
        return false;
    SqlConnection& writer = connection();
    const bool committed = transact(writer, work);
    // A failure that did not end the transaction by itself leaves it open. One that ended it in the middle
    // of the commit leaves the journal hot, and the next read puts back what it holds.
    if (!committed && writer.inTransaction())
        std::ignore = writer.run({"ROLLBACK"});
    return committed;
}

bool isIntact(SqlConnection& connection)
{
    const auto report = connection.run({"PRAGMA quick_check(1)"});
    return report && !report->empty() && report->front().text("quick_check") == "ok";
}

bool finds(SqlConnection& connection, const SqlCompleteStatement& query)
{
    const auto rows = connection.run(query);
    return rows && !rows->empty();
}

/// The statements that make the file a whole database: all of them for a new one, and none for most.
std::vector<std::string> missingParts(SqlConnection& connection)
{
    std::vector<std::string> statements;
    const auto add = [&](const std::vector<std::string>& more) {
        std::ranges::copy(more, std::back_inserter(statements));
    };

    for (const auto& table : sqliteSchema::tables) {
        if (!finds(connection, {"select 1 from sqlite_master where name=?", {std::string{table.TableName}}}))
            add(sqliteSchema::getTableCreationSql(table.TableName));
    }
    if (!finds(connection, {"select 1 from `version`"}))
        add({sqliteSchema::versionRowSql()});
    if (!finds(connection, {"select 1 from `Settings`"}))
        add(sqliteSchema::settingsRowsSql());
    return statements;
}

bool complete(SqlConnection& connection)
{
    // The list is made again under the lock: a second copy of the app may be starting too.
    return missingParts(connection).empty() || transact(connection, [](SqlConnection& locked) {
               return std::ranges::all_of(missingParts(locked), [&](const std::string& sql) {
                   return locked.run({sql}).has_value();
               });
           });
}

} // namespace

void sqlinit()
{
    SqlConnection& connection = store().connection;
    connection = {store().path, Mode::Create};
    store().sound = isIntact(connection) && makeCommitsDurable(connection) && complete(connection);
    if (store().sound)
        std::ignore = connection.run({"VACUUM"}); // a file that stays large is no obstacle
    else
        connection = {store().path, Mode::Read};
}

bool canSave()
{
    return store().sound;
}

SqlRows getAllResults(std::string sql, std::vector<SqlValue> values)
{
    auto rows = connection().read({std::move(sql), std::move(values)});
    store().lastReadFailed = !rows;
    return std::move(rows).value_or(SqlRows{});
}

SqlRows getAllResultsPrivate(std::string sql)
{
    return getAllResults(std::move(sql));
}

SqlRows getDimensions()
{
    return getAllResults("select * from `ImageDimensions` order by `id`");
}

SqlRow getSingleDimension(int id)
{
    const SqlRows rows = getAllResults("select * from `ImageDimensions` where `id`=" + std::to_string(id));
    return rows.empty() ? SqlRow{} : rows.back();
}

bool lastReadFailed()
{
    return store().lastReadFailed;
}

std::optional<int> doInsertStatement(const SqlCompleteStatement& sql)
{
    std::optional<SqlRows> inserted;
    const bool committed = write([&](SqlConnection& writer) {
        inserted = writer.run(sql) ? writer.run({"SELECT last_insert_rowid() as ID"}) : std::nullopt;
        return inserted.has_value();
    });
    return committed && inserted ? std::optional{inserted->front().integer("ID")} : std::nullopt;
}

bool doUpdateStatement(const SqlCompleteStatement& sql)
{
    return write([&](SqlConnection& writer) { return writer.run(sql).has_value(); });
}

bool doInsertStatements(std::span<const SqlCompleteStatement> sqls)
{
    bool allRan = true;
    const bool committed = write([&](SqlConnection& writer) {
        for (const SqlCompleteStatement& sql : sqls)
            allRan = writer.inTransaction() && writer.run(sql) && allRan;
        return true;
    });
    return committed && allRan;
}

bool doInsertStatementsSettingsPrivate(std::span<const SqlCompleteStatement> sqls)
{
    return doInsertStatements(sqls);
}

bool doTransaction(const std::function<bool(SqlConnection&)>& work)
{
    return write(work);
}

} // namespace tindrel::SQLClass
