#include "shell/store/SQLClass.h"

#include "runtime/Runtime.h"
#include "runtime/files/Files.h"
#include "shell/Objects/sqliteSchema.h"
#include "shell/Utils/Texts.h"
#include "shell/store/SqlConnection.h"

#include <algorithm>
#include <cstdint>

namespace tindrel::SQLClass {
namespace {

using Mode = SqlConnection::Mode;

enum class Health {
    /// Open for writing.
    Sound,
    /// Not there, or not set up: the disk had no room, say, or the file was taken away. Set up again before
    /// the next write, and before a read once one has failed.
    Unready,
    /// Not a whole database. It is only read, and never written, unless another file takes its place.
    Damaged,
};

struct Store {
    std::string path = host().info().storageFolder + "/plorvextoolbox.db";
    /// Open for writing while the database is sound, and only for reading otherwise.
    SqlConnection connection;
    Health health = Health::Unready;
    /// Whether a database has been open in this run: one that goes away then is waited for, not made anew.
    bool hadOne = false;
    /// Whether what the database reads is known to be on the disk. A commit that failed may have failed at
    /// any of its syncs, and the pages that a sync could not write may be dropped and marked clean, so that
    /// nothing read afterwards tells what the disk holds: only a later commit that syncs, and succeeds, does.
    bool readsAreDurable = true;
    bool lastReadFailed = false;
};

Store& store()
{
    return resident<Store>();
}

/// A commit is on the disk once it returns: the journal stays and is voided, synced, as the commit's
/// last step, so that no name in the folder has to reach the disk for it, as a deleted journal's would.
bool makeCommitsDurable(SqlConnection& connection)
{
    const auto mode = connection.run({"PRAGMA journal_mode=PERSIST"});
    return mode && !mode->empty() && mode->front().text("journal_mode") == "persist" &&
           connection.run({"PRAGMA synchronous=FULL"});
}

/// Changes a page, so that the commit around it writes and syncs, as a commit that changes nothing would
/// not. The app keeps its own version in a table, so the header's field for the user is free: it counts
/// these changes.
bool changeAPage(SqlConnection& writer)
{
    const auto counted = writer.run({"PRAGMA user_version"});
    if (!counted || counted->empty())
        return false;
    const auto next = static_cast<std::int64_t>(counted->front().integer("user_version")) + 1;
    return writer.run({concat("PRAGMA user_version=", std::to_string(next % INT32_MAX))}).has_value();
}

enum class Ending { Committed, Abandoned, CommitFailed };

/// Runs `work` in a transaction, which is committed if `work` says so. While what is read is not known to
/// be on the disk, the commit changes a page too, so that its success shows the disk to hold it all.
template <std::predicate<SqlConnection&> Work>
Ending transact(SqlConnection& connection, Work work)
{
    if (!connection.run({"BEGIN IMMEDIATE"}) || !work(connection) ||
        !(store().readsAreDurable || changeAPage(connection)))
        return Ending::Abandoned;
    if (connection.run({"COMMIT"})) {
        store().readsAreDurable = true;
        return Ending::Committed;
    }
    // A commit that waited in vain for another program's lock has written nothing.
    if (connection.wasLockedOut())
        return Ending::Abandoned;
    store().readsAreDurable = false;
    return Ending::CommitFailed;
}

/// Ends a transaction that a failure left open. One that a failure ended in the middle of its commit leaves
/// the journal hot, and the next read puts back what it holds.
void endFailed(SqlConnection& connection)
{
    if (connection.inTransaction())
        std::ignore = connection.run({"ROLLBACK"});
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
    if (missingParts(connection).empty())
        return true;
    // The list is made again under the lock: a second copy of the app may be starting too.
    const Ending ending = transact(connection, [](SqlConnection& locked) {
        return std::ranges::all_of(missingParts(locked),
                                   [&](const std::string& sql) { return locked.run({sql}).has_value(); });
    });
    endFailed(connection);
    return ending == Ending::Committed;
}

/// Opens the database on whatever file has its name now, and makes it ready for writing where it is sound:
/// at the start, and again whenever another file has taken its place or it could not be made ready.
void open()
{
    Store& store = SQLClass::store();
    SqlConnection& connection = store.connection;
    // The folder is made again where the start could not make it, as on a full disk.
    if (!store.hadOne)
        std::ignore = makeFolder(host().info().storageFolder);
    connection = {store.path, store.hadOne ? Mode::Write : Mode::Create};
    if (!connection.isOpen()) {
        store.health = Health::Unready;
        return;
    }
    store.hadOne = true;
    if (!isIntact(connection))
        store.health = Health::Damaged;
    else
        store.health =
            makeCommitsDurable(connection) && complete(connection) ? Health::Sound : Health::Unready;
    if (store.health != Health::Sound)
        connection = {store.path, Mode::Read};
}

/// The connection, on whatever file has the database's name now. A file that another program put in the
/// place of the database, such as a backup put back, is opened anew, as it would be at the next start; so
/// is one that comes back after it was taken away. One that could not be made ready is tried again where
/// it is needed for writing.
SqlConnection& connection(bool forWriting)
{
    Store& store = SQLClass::store();
    if (store.connection.hasMoved() || !store.connection.isOpen() ||
        (forWriting && store.health == Health::Unready)) {
        // What another program put in the place owes nothing to the commits of this run.
        if (store.connection.hasMoved())
            store.readsAreDurable = true;
        open();
    }
    return store.connection;
}

template <std::predicate<SqlConnection&> Work>
bool write(Work work)
{
    SqlConnection& writer = connection(true);
    if (store().health != Health::Sound)
        return false;
    const Ending ending = transact(writer, work);
    endFailed(writer);
    // Once the commit has failed, a second one, of a change of its own, tells what the disk holds, as long
    // as that one succeeds.
    if (ending == Ending::CommitFailed &&
        transact(writer, [](SqlConnection&) { return true; }) != Ending::Committed)
        endFailed(writer);
    return ending == Ending::Committed;
}

} // namespace

void sqlinit()
{
    open();
    if (store().health == Health::Sound)
        std::ignore = store().connection.run({"VACUUM"}); // a file that stays large is no obstacle
}

bool canSave()
{
    return store().health != Health::Damaged;
}

bool readsAreDurable()
{
    return store().readsAreDurable;
}

SqlRows getAllResults(std::string sql, std::vector<SqlValue> values)
{
    const SqlCompleteStatement query{std::move(sql), std::move(values)};
    auto rows = connection(false).read(query);
    if (!rows && store().health == Health::Unready) {
        open();
        rows = store().connection.read(query);
    }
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
