#include "platform/store/SqliteSaveFile.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "platform/store/SaveDatabase.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace platform {

namespace fs = std::filesystem;
using engine::StoredValues;

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kFileName = "save.sqlite";
constexpr const char* kCannotSave = "the game could not save in that folder";
/// How long loading, and the last commit as the game ends, wait for another program that has the file.
constexpr milliseconds kLoadPatience{2000};
/// A frame never waits for a lock: the next frame tries again.
constexpr milliseconds kCommitPatience{0};
/// How long the last commit lets a passing failure pass before it tries again.
constexpr milliseconds kRetryPause{100};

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

std::string unreadable(const fs::path& file, const std::string& reason) {
    return engine::format("the saved game {} could not be read: {}", file.string(), reason);
}

std::string systemReason(int code) { return std::generic_category().message(code); }

/// Why the file cannot be read, or nothing when it can or is not there.
std::string readFailureOf(const fs::path& file) {
    // Not blocking, in case the name is a pipe's.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return errno == ENOENT ? "" : systemReason(errno);
    char first = 0;
    const bool read = pread(descriptor, &first, 1, 0) >= 0;
    const int failure = errno;
    close(descriptor);
    return read ? "" : systemReason(failure);
}

/// Whether this process may do that to the file, as its effective user.
bool mayAccess(const fs::path& path, int mode) { return faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0; }

StoredValues overlaid(StoredValues values, const StoredValues& changes) {
    for (const auto& [key, value] : changes) values[key] = value;
    return values;
}

}  // namespace

SqliteSaveFile::SqliteSaveFile(const fs::path& folder) : path_(fs::absolute(folder / kFileName)) {}

std::string SqliteSaveFile::problemIn(const fs::path& folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure || !mayAccess(folder, W_OK | X_OK)) return kCannotSave;
    const fs::path file = folder / kFileName;
    if (const std::string reason = readFailureOf(file); !reason.empty()) return unreadable(file, reason);
    if (!mayAccess(file, W_OK) && errno != ENOENT) return kCannotSave;
    return {};
}

StoredValues SqliteSaveFile::load() {
    const FolderLock lock(path_.parent_path());
    unread_ = true;
    std::error_code unknown;
    const bool there = fs::exists(path_, unknown);
    if (unknown) throw std::runtime_error(unreadable(path_, unknown.message()));
    try {
        known_ = there ? SaveDatabase(path_, kLoadPatience).read() : StoredValues{};
    } catch (const DatabaseError& error) {
        // The file is left as it is, for the player to mend what keeps it from being read.
        if (!error.damaged() || !recoverFrom(error)) throw std::runtime_error(unreadable(path_, error.reason()));
        known_.clear();
    }
    unread_ = false;
    return known_;
}

bool SqliteSaveFile::commit(const StoredValues& changes) { return commit(changes, kCommitPatience); }

bool SqliteSaveFile::commitAtEnd(const StoredValues& changes) { return commit(changes, kLoadPatience); }

bool SqliteSaveFile::commit(const StoredValues& changes, milliseconds patience) {
    if (unread_) return false;
    std::error_code reportedOnOpening;
    fs::create_directories(path_.parent_path(), reportedOnOpening);
    const FolderLock lock(path_.parent_path());
    const Clock::time_point deadline = Clock::now() + patience;
    for (int attempt = 0;; ++attempt) {
        try {
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
            SaveDatabase database(path_, std::max(left, milliseconds{0}));
            database.write(database.blank() ? overlaid(known_, changes) : changes);
            known_ = overlaid(std::move(known_), changes);
            lastError_.clear();
            return true;
        } catch (const DatabaseError& error) {
            // A fresh file in place of a damaged one is tried at once.
            if (recoverFrom(error) && attempt == 0) continue;
            if (Clock::now() + kRetryPause > deadline) return false;
            std::this_thread::sleep_for(kRetryPause);
        }
    }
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
