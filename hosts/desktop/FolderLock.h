#pragma once

#include <filesystem>

namespace desktop {

/// Keeps a second copy of the game from playing on the same saves, where each would undo what the other earned.
class FolderLock {
public:
    /// Throws `std::runtime_error` while another process holds the folder. One that cannot be made is left unlocked.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor_ = -1;
};

}  // namespace desktop
