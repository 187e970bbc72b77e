#pragma once

#include "engine/ports/SaveFile.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace platform {

struct DatabaseError;

/// Keeps the stored values in an SQLite file. The file is open only during a call, so each call sees what a restart
/// would. A damaged file is set aside under another name, never deleted.
class SqliteSaveFile : public engine::SaveFile {
public:
    /// The folder is made when something is first saved.
    explicit SqliteSaveFile(const std::filesystem::path& folder);

    /// Why the game could not keep its saves in the folder, or nothing when it can. Makes the folder if it is missing,
    /// and only reads a saved game that is there.
    static std::string problemIn(const std::filesystem::path& folder);

    /// Throws `std::runtime_error`, naming the file and the reason, when the file is there and cannot be read, unless
    /// it is damaged: that is set aside, and nothing is loaded.
    engine::StoredValues load() override;
    bool commit(const engine::StoredValues& changes) override;
    bool commitAtEnd(const engine::StoredValues& changes) override;

    /// Where the file is.
    const std::filesystem::path& path() const { return path_; }

private:
    /// Gives up on another program that has the file once the patience is spent, and on any other failure then too.
    bool commit(const engine::StoredValues& changes, std::chrono::milliseconds patience);
    /// Logs the error and, when the file is damaged, sets it aside. Tells whether a fresh file can now serve.
    bool recoverFrom(const DatabaseError& error);
    bool setAside();

    std::filesystem::path path_;
    /// All that we have read and written, which fills a fresh file if ours is lost in the middle of a game.
    engine::StoredValues known_;
    /// The file is there but could not be loaded. The game then starts from nothing, and must not save over it.
    bool unread_ = false;
    std::string lastError_;
};

}  // namespace platform
