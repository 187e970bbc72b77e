/*
 * Finds files by trying the search folders under the root in order, then reads, parses or decodes
 * them. `locate` turns a name into a full path, and `read`, `image` and `dictionaries` all go
 * through it. Failures come back as empty results and are logged once for each distinct message.
 */
#include "engine/assets/Assets.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/ports/ImageCodec.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {
// A file that cannot be opened gives an empty string, just as an empty file does.
std::string contentOf(const std::string& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}
}  // namespace

void Assets::addSearchPath(std::string_view folder) { searchPaths_.push_back(format("{}/", folder)); }

std::optional<std::string> Assets::locate(std::string_view file) {
    // A path once found is kept, so a folder added later does not change it. Misses are not kept,
    // and are searched for again at each call.
    if (const auto known = located_.find(file); known != located_.end()) return known->second;
    for (const std::string& folder : searchPaths_) {
        std::string path = format("{}/{}{}", root_, folder, file);
        // With an error code, a path that cannot be examined counts as not found instead of
        // throwing.
        std::error_code unreadable;
        if (std::filesystem::is_regular_file(path, unreadable)) return located_[std::string(file)] = std::move(path);
    }
    reportMissing(file);
    return std::nullopt;
}

std::optional<std::string> Assets::read(std::string_view file) {
    const std::optional<std::string> path = locate(file);
    return path ? std::optional(contentOf(*path)) : std::nullopt;
}

std::vector<Dictionary> Assets::dictionaries(std::string_view file) {
    try {
        if (const std::optional<std::string> content = read(file)) return parseDictionaries(*content);
    } catch (const std::runtime_error& error) {
        // Parsing throws before anything is returned, so one bad entry costs the whole list.
        reportMalformed(file, error.what());
    }
    return {};
}

Image Assets::image(std::string_view file) {
    const std::optional<std::string> path = locate(file);
    return path ? imageAt(*path) : Image{};
}

Image Assets::imageAt(const std::string& path) {
    Image pixels = decode(contentOf(path));
    if (pixels.empty()) reportMalformed(path, "it is no picture");
    return pixels;
}

Image Assets::decode(std::string_view content, int largestSide) { return codec_.decode(content, largestSide); }

bool Assets::savePng(const Image& image, const std::string& path) { return codec_.savePng(image, path); }

void Assets::reportMissing(std::string_view what) {
    // The name is collected again after `takeMissing` has emptied the set, although its log line
    // appears only once.
    missing_.emplace(what);
    logOnce(format("missing: {}", what));
}

void Assets::reportMalformed(std::string_view file, std::string_view why) {
    logOnce(format("cannot load {}: {}", file, why));
}

std::vector<std::string> Assets::takeMissing() {
    // Coming from a set, the names are sorted and without duplicates.
    std::vector<std::string> list(missing_.begin(), missing_.end());
    missing_.clear();
    return list;
}

void Assets::logOnce(std::string line) {
    const auto [entry, fresh] = logged_.insert(std::move(line));
    // `line` has been moved from, so the text is read from the set.
    if (fresh) logLine(*entry);
}

}  // namespace engine
