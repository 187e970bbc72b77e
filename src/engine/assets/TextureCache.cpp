/*
 * Shares one texture for each full path. A texture gets its size from the PNG header at once,
 * while its pixels are left to a function that it is given.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/Assets.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

/// Reads a PNG file's size from its first bytes, so that a picture that is never drawn is never decoded.
std::optional<Size> sizeOfPng(const std::string& path) {
    // The length is given because the literal contains zero bytes, at the first of which it would
    // otherwise end.
    constexpr std::string_view kOpening{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
    std::array<char, kOpening.size() + 8> head{};
    if (!std::ifstream(path, std::ios::binary).read(head.data(), head.size())) return std::nullopt;
    if (!std::string_view(head.data(), head.size()).starts_with(kOpening)) return std::nullopt;
    const auto number = [&head](std::size_t at) {
        float value = 0;
        // The highest byte comes first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640. Without the cast,
        // 128 would count as -128 where `char` is signed.
        for (std::size_t i = at; i < at + 4; ++i) value = value * 256 + static_cast<unsigned char>(head[i]);
        return value;
    };
    const Size size{number(kOpening.size()), number(kOpening.size() + 4)};
    return size.width <= Image::kLargestSide && size.height <= Image::kLargestSide ? std::optional(size) : std::nullopt;
}

std::string twinOrSelf(const std::string& path) {
    const std::string twin = std::filesystem::path(path).replace_extension().string() + "@2x.png";
    std::error_code unreadable;
    return std::filesystem::exists(twin, unreadable) ? twin : path;
}

}  // namespace

TextureRef TextureCache::get(std::string_view file) {
    const std::optional<std::string> path = assets_.locate(file);
    if (!path) return nullptr;
    // Looked up by path, so that different names leading to the same path share a texture.
    if (const auto known = textures_.find(*path); known != textures_.end()) return known->second;

    const std::optional<Size> size = sizeOfPng(*path);
    if (!size) {
        assets_.reportMalformed(file, "it is no PNG picture");
        return nullptr;
    }
    return textures_[*path] = std::make_shared<Texture>(
               *size, [this, path = *path] { return assets_.imageAt(sharp_ ? twinOrSelf(path) : path); });
}

void TextureCache::purge() {
    // A count of 1 means that only the map still holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace engine
