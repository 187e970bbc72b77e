#include "platform/system/Folders.h"

#include <dlfcn.h>

namespace platform {

std::filesystem::path assetFolder() {
    // Found once: finding a library waits for any other thread that is loading one.
    static const std::filesystem::path folder = [] {
        static const char inThisLibrary = 0;
        Dl_info library{};
        if (!dladdr(&inThisLibrary, &library)) return std::filesystem::path("assets");
        std::error_code unreadable;
        return std::filesystem::weakly_canonical(library.dli_fname, unreadable).parent_path().parent_path() / "assets";
    }();
    return folder;
}

}  // namespace platform
