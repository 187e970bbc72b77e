#include "platform/system/Folders.h"

#include <dlfcn.h>

namespace platform {

std::filesystem::path assetFolder() {
    static const char inThisLibrary = 0;
    Dl_info library{};
    if (!dladdr(&inThisLibrary, &library)) return "assets";
    std::error_code unreadable;
    return std::filesystem::weakly_canonical(library.dli_fname, unreadable).parent_path().parent_path() / "assets";
}

}  // namespace platform
