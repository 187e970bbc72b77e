#pragma once

#include <filesystem>

namespace platform {

/// Keeps a second copy of the game from playing on the same saves, where each would undo what the other earned.
class SaveLock {
public:
    /// Throws `std::runtime_error` while another process holds the folder. One that cannot be made is left unlocked.
    explicit SaveLock(const std::filesystem::path& folder);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

private:
    int descriptor_ = -1;
};

}  // namespace platform
