#include "platform/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <stdexcept>

namespace platform {

SaveLock::SaveLock(const std::filesystem::path& folder) {
    std::error_code unwritable;
    std::filesystem::create_directories(folder, unwritable);
    // A file of its own, since the store locks the folder itself for each commit.
    descriptor_ = open((folder / "playing.lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor_);
    throw std::runtime_error("the game is already running on the saves in " + folder.string());
}

SaveLock::~SaveLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace platform
