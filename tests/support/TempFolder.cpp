/*
 * Makes a uniquely named folder under the system's temporary directory, fills it on request, and
 * removes it at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pelmarin-XXXXXX";
    // mkdtemp replaces the X's in place, so it needs a writable buffer, which then holds the real
    // name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::write(const std::filesystem::path& name, std::string_view content) const {
    std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}
