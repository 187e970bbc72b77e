#pragma once

#include "engine/assets/PropertyList.h"
#include "engine/base/Image.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ImageCodec;

/// Finds and reads the game's files. One that is missing or malformed is logged once.
class Assets {
public:
    Assets(std::string root, ImageCodec& codec) : root_(std::move(root)), codec_(codec) {}

    /// Looks in that folder too, after those before it.
    void addSearchPath(std::string_view folder);
    /// The full path of a file; none when it is missing, which is reported.
    std::optional<std::string> locate(std::string_view file);
    /// The content of a file; none when it is missing, which is reported.
    std::optional<std::string> read(std::string_view file);
    /// A property list whose root is an array; empty when it is missing or malformed, which is reported.
    std::vector<Dictionary> dictionaries(std::string_view file);
    /// The pixels of a picture at one pixel a unit; empty when it is missing or malformed, which is reported.
    Image image(std::string_view file);
    /// The pixels of the picture at that full path.
    Image imageAt(const std::string& path);
    /// The pixels of a PNG or JPEG file that is held in memory; empty when it is none, or has a longer side.
    Image decode(std::string_view content, int largestSide = Image::kLargestSide);
    bool savePng(const Image& image, const std::string& path);

    void reportMissing(std::string_view what);
    void reportMalformed(std::string_view file, std::string_view why);
    /// All that was asked for and not found since the last call.
    std::vector<std::string> takeMissing();

private:
    void logOnce(std::string line);

    std::string root_;
    ImageCodec& codec_;
    std::vector<std::string> searchPaths_{""};
    std::map<std::string, std::string, std::less<>> located_;
    std::set<std::string> missing_;
    std::set<std::string> logged_;
};

}  // namespace engine
