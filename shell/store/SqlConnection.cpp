/*
 * Wraps one SQLite handle and turns statements into rows. Both public ways to run a statement meet
 * in the private run, which prepares the text, binds the values, steps through the rows and
 * finalizes the statement before it returns, so no statement outlives a call. Failures do not
 * throw: they come back as an empty optional and are written to the trace. The state queries ask
 * SQLite itself, so they tell of the connection as the latest call left it.
 */
#include "shell/store/SqlConnection.h"

#include "runtime/core/Trace.h"
#include "shell/Utils/Texts.h"

#include <sqlite3.h>

namespace tindrel {
namespace {

/// Long enough for a second copy of the app to finish a write, short enough not to seem a hang.
constexpr int lockWaitMilliseconds = 400;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Only Create may make a file. In the mode Write a missing file fails to open, instead of turning
// into a new and empty database.
int flagsFor(SqlConnection::Mode mode)
{
    if (mode == SqlConnection::Mode::Read)
        return SQLITE_OPEN_READONLY;
    return SQLITE_OPEN_READWRITE | (mode == SqlConnection::Mode::Create ? SQLITE_OPEN_CREATE : 0);
}

int bind(sqlite3_stmt* statement, int mark, const SqlValue& value)
{
    if (const auto* const whole = std::get_if<std::int64_t>(&value))
        return sqlite3_bind_int64(statement, mark, *whole);
    if (const auto* const real = std::get_if<double>(&value))
        return sqlite3_bind_double(statement, mark, *real);
    // SQLITE_STATIC makes SQLite keep the pointer and not a copy, so the values must stay
    // unchanged until the statement is finalized. They belong to the caller of run, which outlasts
    // it.
    if (const auto* const text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, mark, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, mark);
}

SqlValue columnValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
        return std::int64_t{sqlite3_column_int64(statement, column)};
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    default:
        // Text and blobs both end up as a string. The length comes from the byte count, so zero
        // bytes inside are kept, and an empty blob, for which SQLite gives a null pointer, becomes
        // an empty string.
        const auto* const bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return std::string(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
}

/// Lets a statement only select: read tables and call functions on the way. Some statements that change no
/// row count as reading all the same, such as a BEGIN that leaves a transaction open, an ATTACH, or a PRAGMA
/// that turns the syncs off.
int allowOnlyReading(void* /*unused*/, int action, const char* /*unused*/, const char* /*unused*/,
                     const char* /*unused*/, const char* /*unused*/)
{
    switch (action) {
    case SQLITE_SELECT:
    case SQLITE_READ:
    case SQLITE_FUNCTION:
    case SQLITE_RECURSIVE:
        return SQLITE_OK;
    default:
        return SQLITE_DENY;
    }
}

// Marks count from 1. A value too many fails to bind and so fails the call, while a mark that gets
// no value reads as NULL.
std::optional<SqlRows> execute(sqlite3_stmt* statement, const std::vector<SqlValue>& values)
{
    for (int mark = 1; const SqlValue& value : values) {
        if (bind(statement, mark++, value) != SQLITE_OK)
            return std::nullopt;
    }

    SqlRows rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back();
        // Rows are keyed by column name, so of two columns with the same name the later one stays.
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.columns[sqlite3_column_name(statement, column)] = columnValue(statement, column);
    }
    // Any end other than SQLITE_DONE is a failure, and the rows read up to then are dropped with
    // it.
    return status == SQLITE_DONE ? std::optional{std::move(rows)} : std::nullopt;
}

} // namespace

SqlConnection::SqlConnection(const std::string& path, Mode mode)
{
    sqlite3* database = nullptr;
    const int status = sqlite3_open_v2(path.c_str(), &database, flagsFor(mode), nullptr);
    // SQLite can give a handle even when opening fails, so it is owned before the status is looked
    // at, and the reset below closes it.
    database_.reset(database);
    if (status == SQLITE_OK) {
        sqlite3_busy_timeout(database, lockWaitMilliseconds);
    } else {
        trace(concat("Cannot open ", path, ": ", sqlite3_errstr(status)));
        database_.reset();
    }
}

std::optional<SqlRows> SqlConnection::run(const SqlCompleteStatement& statement)
{
    return run(statement, false);
}

std::optional<SqlRows> SqlConnection::read(const SqlCompleteStatement& statement)
{
    return run(statement, true);
}

bool SqlConnection::hasMoved() const
{
    int moved = 0;
    return database_ &&
           sqlite3_file_control(database_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

std::optional<SqlRows> SqlConnection::run(const SqlCompleteStatement& statement, bool onlyReading)
{
    if (!database_)
        return std::nullopt;

    sqlite3_stmt* handle = nullptr;
    // What a statement may do is settled as it is prepared.
    if (onlyReading)
        sqlite3_set_authorizer(database_.get(), allowOnlyReading, nullptr);
    sqlite3_prepare_v2(database_.get(), statement.sqlText.c_str(), -1, &handle, nullptr);
    // Left in place, the authorizer would also refuse the next BEGIN or update that goes through
    // run.
    if (onlyReading)
        sqlite3_set_authorizer(database_.get(), nullptr, nullptr);
    const Statement prepared(handle, sqlite3_finalize);
    // A text with no statement in it, such as an empty one, prepares to null and counts as a
    // failure.
    const bool allowed = prepared && (!onlyReading || sqlite3_stmt_readonly(prepared.get()) != 0);
    auto rows = allowed ? execute(prepared.get(), statement.sqlParams) : std::nullopt;
    if (!rows) {
        trace("SQL:" + statement.sqlText);
        trace(concat("Error message:", sqlite3_errstr(sqlite3_extended_errcode(database_.get()))));
        trace(concat("Detail:", sqlite3_errmsg(database_.get())));
    }
    return rows;
}

bool SqlConnection::inTransaction() const
{
    // Autocommit is off from a BEGIN until its COMMIT or ROLLBACK.
    return database_ && sqlite3_get_autocommit(database_.get()) == 0;
}

bool SqlConnection::wasLockedOut() const
{
    // This is the code of the latest call on the handle, so ask before another statement runs.
    const int error = database_ ? sqlite3_errcode(database_.get()) : SQLITE_OK;
    return error == SQLITE_BUSY || error == SQLITE_LOCKED;
}

int SqlConnection::changes() const
{
    return database_ ? sqlite3_changes(database_.get()) : 0;
}

void SqlConnection::Closer::operator()(sqlite3* database) const
{
    sqlite3_close_v2(database);
}

} // namespace tindrel
