#pragma once

#include "engine/ports/SaveFile.h"
#include "platform/Owned.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace platform {

/// Why a database could not be read or written.
struct DatabaseError : std::runtime_error {
    DatabaseError(const char* message, int resultCode, int systemCode = 0)
        : std::runtime_error(message), code(resultCode), systemError(systemCode) {}

    /// True when the fault is in the file's content, so that waiting will not mend it.
    bool damaged() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    /// The message, with what the system said where it had a say, such as "Permission denied".
    std::string reason() const;

    int code;
    /// The system's error number behind it, or 0.
    int systemError;
};

/// An open SQLite file of stored values. Whatever fails throws a `DatabaseError`, and is undone on closing.
/// It keeps a rollback journal: unlike a write-ahead log, that can still be read on a full or read-only disk.
class SaveDatabase {
public:
    /// Opens or creates the file. `patience` is how long to wait for another program that has it locked.
    SaveDatabase(const std::filesystem::path& path, std::chrono::milliseconds patience);

    /// True until the first values have been written.
    bool blank();
    /// Checks the whole file, and gives all that it holds.
    engine::StoredValues read();
    /// Writes the values in one transaction, and returns once they are on the disk.
    void write(const engine::StoredValues& values);

private:
    using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

    Statement prepare(const char* sql);
    /// Runs the statement up to its next row, and tells whether there is one.
    bool step(const Statement& statement);
    void execute(const char* sql);
    int check(int code);

    Owned<sqlite3, sqlite3_close> connection_;
};

}  // namespace platform
