/*
 * Keeps the stored values in one SQLite table, a row for each key. Every SQLite result that
 * matters goes through check, which turns failures into exceptions. A write is one transaction, so
 * an exception before its commit leaves the old values in place once the connection closes.
 */
#include "platform/store/SaveDatabase.h"

#include "engine/base/Format.h"

#include <system_error>

namespace platform {

namespace {

std::string textAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The text is copied because SQLite's pointer lasts only until the statement moves on. A null
    // gives an empty string.
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

}  // namespace

std::string DatabaseError::reason() const {
    if (systemError == 0) return what();
    return engine::format("{} ({})", what(), std::generic_category().message(systemError));
}

SaveDatabase::SaveDatabase(const std::filesystem::path& path, std::chrono::milliseconds patience) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open(path.c_str(), &connection);
    // SQLite can hand out a connection even when opening fails. It is stored before the check,
    // which reads the message from it, and is closed if that throws.
    connection_.reset(connection);
    check(code);
    sqlite3_busy_timeout(connection, static_cast<int>(patience.count()));
}

// The schema table has a row for each table, so a new, empty file gives none.
bool SaveDatabase::blank() { return !step(prepare("SELECT 1 FROM sqlite_master")); }

engine::StoredValues SaveDatabase::read() {
    if (blank()) return {};
    const Statement verdict = prepare("PRAGMA integrity_check(1)");
    // The corrupt code makes damaged() true for whoever catches this.
    if (!step(verdict) || textAt(verdict.get(), 0) != "ok") throw DatabaseError("the file is damaged", SQLITE_CORRUPT);

    engine::StoredValues values;
    const Statement row = prepare("SELECT key, value, is_flag FROM stored");
    while (step(row)) {
        const std::int64_t number = sqlite3_column_int64(row.get(), 1);
        const bool isFlag = sqlite3_column_int(row.get(), 2) != 0;
        // A value of 1 comes back as true with is_flag 1, and as the number 1 with is_flag 0.
        values[textAt(row.get(), 0)] = isFlag ? engine::StoredValue(number != 0) : engine::StoredValue(number);
    }
    return values;
}

void SaveDatabase::write(const engine::StoredValues& values) {
    // The journal mode cannot change inside a transaction, so it comes first. BEGIN IMMEDIATE
    // takes the write lock at once, so a busy file fails before anything is written.
    execute(
        "PRAGMA journal_mode = TRUNCATE; PRAGMA synchronous = FULL; BEGIN IMMEDIATE;"
        "CREATE TABLE IF NOT EXISTS stored"
        " (key TEXT PRIMARY KEY, value INTEGER NOT NULL, is_flag INTEGER NOT NULL) WITHOUT ROWID");
    // Prepared after the table exists, or it would not compile. Keys that are not in the values
    // keep their rows.
    const Statement insert = prepare("INSERT OR REPLACE INTO stored (key, value, is_flag) VALUES (?, ?, ?)");
    for (const auto& [key, value] : values) {
        // SQLite does not copy the key, which stays alive in the map until the step is done.
        check(sqlite3_bind_text(insert.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC));
        check(sqlite3_bind_int64(insert.get(), 2, engine::asNumber(value)));
        check(sqlite3_bind_int(insert.get(), 3, std::holds_alternative<bool>(value)));
        step(insert);
        // Without a reset, the next round could not bind again.
        sqlite3_reset(insert.get());
    }
    execute("COMMIT");
}

SaveDatabase::Statement SaveDatabase::prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

// False means that the statement has finished; a failure throws instead.
bool SaveDatabase::step(const Statement& statement) { return check(sqlite3_step(statement.get())) == SQLITE_ROW; }

void SaveDatabase::execute(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

int SaveDatabase::check(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    throw DatabaseError(sqlite3_errmsg(connection_.get()), code, sqlite3_system_errno(connection_.get()));
}

}  // namespace platform
