/*
 * Reads and writes whole files as plain bytes and provides scratch folders, with failures thrown
 * through `fail`.
 */
#include "bake/Files.h"

#include "bake/Error.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    // A folder can be opened as a stream on some systems, so the kind of file is checked too.
    if (!in || !fs::is_regular_file(file)) fail("cannot read {}", file.string());
    std::ostringstream content;
    content << in.rdbuf();
    return std::move(content).str();
}

void writeFile(const Path& file, std::string_view content) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushed here so that a full disk shows up in the test.
    if (!(out << content << std::flush)) fail("cannot write {}", file.string());
}

bool isWithin(const Path& path, const Path& folder) {
    // From "hats", "hats/red" is "red" and "caps" is "../caps"; an absolute path against a
    // relative one gives an empty way.
    const Path way = path.lexically_relative(folder);
    return !way.empty() && *way.begin() != "..";
}

ScratchFolder::ScratchFolder(const Path& parent) {
    fs::create_directories(parent);
    std::string name = parent / "baking-XXXXXX";
    if (!mkdtemp(name.data())) fail("cannot make a folder in {}", parent.string());
    path_ = name;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace bake
