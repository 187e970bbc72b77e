#pragma once

#include "engine/ports/SaveFile.h"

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

    engine::StoredValues load() override;
    bool commit(const engine::StoredValues& changes) override;

    /// Where the file is.
    const std::filesystem::path& path() const { return path_; }

private:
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
