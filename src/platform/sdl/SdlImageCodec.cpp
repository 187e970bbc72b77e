#include "platform/sdl/SdlImageCodec.h"

#include "platform/Owned.h"

#include <SDL_image.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <utility>

namespace platform {

using engine::Image;

namespace {

using OwnedSurface = Owned<SDL_Surface, SDL_FreeSurface>;
using OwnedStream = Owned<SDL_RWops, SDL_RWclose>;

/// What a picture file says of itself.
struct Header {
    SDL_Surface* (*load)(SDL_RWops*);
    std::int64_t longerSide;
};

std::int64_t bigEndian(std::string_view content, std::size_t at, std::size_t length) {
    std::int64_t number = 0;
    for (const char byte : content.substr(at, length)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

/// SDL2_image does not notice the end of its input, and would decode stale bytes for the rest of a file cut short.
bool hasLastChunk(std::string_view png) {
    constexpr std::size_t kFraming = 12;  // A chunk's length, type and checksum.
    for (std::size_t at = 8; at + kFraming <= png.size(); at += kFraming + bigEndian(png, at, 4)) {
        if (png.substr(at + 4, 4) == "IEND") return true;
    }
    return false;
}

std::optional<Header> pngHeader(std::string_view content) {
    if (content.size() < 24 || !hasLastChunk(content) || content.substr(12, 4) != "IHDR") return {};
    return Header{IMG_LoadPNG_RW, std::max(bigEndian(content, 16, 4), bigEndian(content, 20, 4))};
}

/// Walks the segments (0xFF, a marker, a length) up to the one that starts the frame.
std::optional<Header> jpegHeader(std::string_view content) {
    for (std::size_t at = 2; at + 9 <= content.size() && content[at] == '\xFF';) {
        const auto marker = bigEndian(content, at + 1, 1);
        // A marker without a length has no business here, and could lead us past the frame that the decoder finds.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return {};
        if (marker <= 0xCF && marker != 0xC4 && marker != 0xCC) {
            return Header{IMG_LoadJPG_RW, std::max(bigEndian(content, at + 5, 2), bigEndian(content, at + 7, 2))};
        }
        const bool filler = marker == 0xFF;
        at += filler ? 1 : 2 + bigEndian(content, at + 2, 2);
    }
    return {};
}

std::optional<Header> headerOf(std::string_view content) {
    if (content.starts_with("\x89PNG\r\n\x1A\n")) return pngHeader(content);
    if (content.starts_with("\xFF\xD8")) return jpegHeader(content);
    return {};
}

/// The content of a PNG file; empty when that fails. SDL2_image overlooks failed writes, so it only gets memory.
std::string encodePng(const Image& image) {
    const OwnedSurface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.bytes.data()), image.width, image.height, 32,
                                           image.width * Image::kPixelBytes, SDL_PIXELFORMAT_RGBA32));
    // Room for pixels that do not compress at all.
    std::string content(image.bytes.size() + image.bytes.size() / 16 + image.height + 1024, '\0');
    const OwnedStream stream(SDL_RWFromMem(content.data(), static_cast<int>(content.size())));
    if (!surface || !stream || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0) return {};
    content.resize(SDL_RWtell(stream.get()));
    return content;
}

}  // namespace

Image SdlImageCodec::decode(std::string_view content, int largestSide) {
    const auto header = headerOf(content);
    if (!header || header->longerSide > largestSide || !std::in_range<int>(content.size())) return {};

    const OwnedStream stream(SDL_RWFromConstMem(content.data(), static_cast<int>(content.size())));
    OwnedSurface surface(header->load(stream.get()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return {};

    // Rows of four-byte pixels are never padded.
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    return {surface->w, surface->h, {pixels, pixels + std::ptrdiff_t{surface->pitch} * surface->h}};
}

bool SdlImageCodec::savePng(const Image& image, const std::string& path) {
    const std::string content = image.empty() ? "" : encodePng(image);
    if (content.empty()) return false;
    std::ofstream file(path, std::ios::binary);
    file << content;
    file.close();
    return !file.fail();
}

}  // namespace platform
