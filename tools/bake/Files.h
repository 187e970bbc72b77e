#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

using Path = std::filesystem::path;

/// The whole of a file; fails if it cannot be read.
std::string readFile(const Path& file);

/// Writes a file, making the folders on its way.
void writeFile(const Path& file, std::string_view content);

/// Whether `path` is `folder` or lies below it. Both must be written the same way, relative or absolute.
bool isWithin(const Path& path, const Path& folder);

/// A fresh folder that is removed, with all that it holds, when this goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const Path& parent = std::filesystem::temp_directory_path());
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& path() const { return path_; }

private:
    Path path_;
};

}  // namespace bake
