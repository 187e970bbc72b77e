#include "platform/store/SqliteSaveFile.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "platform/store/SaveDatabase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace fs = std::filesystem;
using engine::StoredValues;

namespace {

constexpr std::chrono::milliseconds kLoadPatience{2000};
/// A frame never waits for a lock: the next frame tries again.
constexpr std::chrono::milliseconds kCommitPatience{0};

/// Makes the games that share a folder take turns, so that none sets aside the file that another is writing.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
        while (descriptor_ >= 0 && flock(descriptor_, LOCK_EX) != 0 && errno == EINTR) continue;
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor_ >= 0) close(descriptor_);
    }

private:
    int descriptor_;
};

bool isThere(const fs::path& path) {
    std::error_code unknown;
    return fs::exists(path, unknown);
}

StoredValues overlaid(StoredValues values, const StoredValues& changes) {
    for (const auto& [key, value] : changes) values[key] = value;
    return values;
}

}  // namespace

SqliteSaveFile::SqliteSaveFile(const fs::path& folder) : path_(fs::absolute(folder / "save.sqlite")) {}

StoredValues SqliteSaveFile::load() {
    const FolderLock lock(path_.parent_path());
    try {
        known_ = isThere(path_) ? SaveDatabase(path_, kLoadPatience).read() : StoredValues{};
        unread_ = false;
        return known_;
    } catch (const DatabaseError& error) {
        unread_ = !recoverFrom(error);
        return {};
    }
}

bool SqliteSaveFile::commit(const StoredValues& changes) {
    if (unread_) return false;
    std::error_code reportedOnOpening;
    fs::create_directories(path_.parent_path(), reportedOnOpening);
    const FolderLock lock(path_.parent_path());
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            SaveDatabase database(path_, kCommitPatience);
            database.write(database.blank() ? overlaid(known_, changes) : changes);
            known_ = overlaid(std::move(known_), changes);
            lastError_.clear();
            return true;
        } catch (const DatabaseError& error) {
            if (!recoverFrom(error)) break;
        }
    }
    return false;
}

bool SqliteSaveFile::recoverFrom(const DatabaseError& error) {
    if (lastError_ != error.what()) engine::logLine(engine::format("{}: {}", path_.string(), error.what()));
    lastError_ = error.what();
    return error.damaged() && setAside();
}

bool SqliteSaveFile::setAside() {
    std::string aside;
    for (int number = 1; aside.empty() || isThere(aside); ++number) {
        aside = engine::format("{}.unreadable-{}", path_.string(), number);
    }
    std::error_code failure;
    fs::rename(path_, aside, failure);
    if (failure) return false;
    // The journal, if there is one, belongs with its file.
    fs::rename(path_.string() + "-journal", aside + "-journal", failure);
    engine::logLine(engine::format("The saved game could not be read, and was set aside as {}", aside));
    return true;
}

}  // namespace platform
