#pragma once

#include "shell/store/SqlRecords.h"

#include <memory>
#include <optional>

struct sqlite3;

namespace tindrel {

/// An open SQLite database. Closing it discards a transaction that was not committed.
class SqlConnection {
public:
    enum class Mode { Read, Write, Create };

    /// A closed connection, on which every statement fails. So is one whose file could not be opened.
    SqlConnection() = default;
    SqlConnection(const std::string& path, Mode mode);

    /// The statement's rows; nothing when it fails, which goes to the debug trace.
    [[nodiscard]] std::optional<SqlRows> run(const SqlCompleteStatement& statement);
    /// Runs only a statement that selects, and fails any other: one that writes, and one that changes how the
    /// connection writes, such as a BEGIN or a PRAGMA.
    [[nodiscard]] std::optional<SqlRows> read(const SqlCompleteStatement& statement);

    [[nodiscard]] bool isOpen() const { return database_ != nullptr; }

    /// Whether the file that it has open no longer has its name, as when another program has put a file
    /// in its place.
    [[nodiscard]] bool hasMoved() const;

    /// Some failures, such as a full disk, end the transaction in which they happen.
    [[nodiscard]] bool inTransaction() const;

    /// Whether the last statement failed because another connection held the database, so that it wrote
    /// nothing: a commit can then be tried again.
    [[nodiscard]] bool wasLockedOut() const;

    /// The rows that the last insert, update or delete changed.
    [[nodiscard]] int changes() const;

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    [[nodiscard]] std::optional<SqlRows> run(const SqlCompleteStatement& statement, bool onlyReading);

    std::unique_ptr<sqlite3, Closer> database_;
};

} // namespace tindrel
