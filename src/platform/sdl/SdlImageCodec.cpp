#include "platform/sdl/SdlImageCodec.h"

#include "engine/base/Within.h"
#include "platform/Owned.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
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
    /// Null for PNG, which we read with libpng ourselves: straight into the image, without a surface in between.
    SDL_Surface* (*load)(SDL_RWops*);
    std::size_t width, height;
};

std::size_t bigEndian(std::string_view content, std::size_t at, std::size_t length) {
    std::size_t number = 0;
    for (const char byte : content.substr(at, length)) number = number << 8 | static_cast<unsigned char>(byte);
    return number;
}

/// A file cut short is refused before anything is decoded.
bool hasLastChunk(std::string_view png) {
    constexpr std::size_t kFraming = 12;  // A chunk's length, type and checksum.
    for (std::size_t at = 8; engine::fitsWithin(png.size(), at, kFraming);) {
        if (png.substr(at + 4, 4) == "IEND") return true;
        const std::size_t length = bigEndian(png, at, 4);
        if (!engine::skipWithin(png.size(), at, kFraming) || !engine::skipWithin(png.size(), at, length)) return false;
    }
    return false;
}

/// The part of a PNG file that libpng has not read yet.
struct Unread {
    std::string_view content;
};

void readMore(png_structp png, png_bytep out, std::size_t length) {
    auto& unread = *static_cast<Unread*>(png_get_io_ptr(png));
    if (length > unread.content.size()) png_error(png, "the file ends early");
    std::memcpy(out, unread.content.data(), length);
    unread.content.remove_prefix(length);
}

void ignoreWarning(png_structp, png_const_charp) {}

/// Fills `pixels`, which has room for four bytes a pixel, with every colour type expanded to RGBA at eight bits.
/// libpng leaves by `longjmp` when it fails, so nothing here has a destructor.
bool readPng(std::string_view content, std::uint8_t* pixels, png_uint_32 width, png_uint_32 height) {
    Unread unread{content};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    // A failure comes back here. The language allows `setjmp` only as a test of its own, never inside a larger one.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &unread, readMore);
    // Only the pixels and their transparency are wanted. Every other chunk is passed over unread, also the compressed
    // text and colour profiles, which would otherwise be inflated, each up to megabytes, however many there are.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    if (png_get_image_width(png, info) != width || png_get_image_height(png, info) != height) {
        png_error(png, "the header was misread");
    }
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t{width} * Image::kPixelBytes) png_error(png, "not RGBA");
    for (int pass = 0; pass < passes; ++pass) {
        for (png_uint_32 row = 0; row < height; ++row) {
            png_read_row(png, pixels + std::size_t{row} * width * Image::kPixelBytes, nullptr);
        }
    }
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

std::optional<Header> pngHeader(std::string_view content) {
    if (content.size() < 24 || !hasLastChunk(content) || content.substr(12, 4) != "IHDR") return {};
    return Header{nullptr, bigEndian(content, 16, 4), bigEndian(content, 20, 4)};
}

/// Walks the segments (0xFF, a marker, a length) up to the one that starts the frame.
std::optional<Header> jpegHeader(std::string_view content) {
    constexpr std::size_t kFrameStart = 9;  // 0xFF, the marker, the length, the precision, the height and the width
    for (std::size_t at = 2; engine::fitsWithin(content.size(), at, kFrameStart) && content[at] == '\xFF';) {
        const auto marker = bigEndian(content, at + 1, 1);
        // A marker without a length has no business here, and could lead us past the frame that the decoder finds.
        if (marker < 0xC0 || (marker >= 0xD0 && marker <= 0xDA)) return {};
        if (marker <= 0xCF && marker != 0xC4 && marker != 0xCC) {
            return Header{IMG_LoadJPG_RW, bigEndian(content, at + 7, 2), bigEndian(content, at + 5, 2)};
        }
        const bool filler = marker == 0xFF;
        if (!engine::skipWithin(content.size(), at, filler ? 1 : 2 + bigEndian(content, at + 2, 2))) return {};
    }
    return {};
}

constexpr unsigned kTemporaryMarker = 0x01;
constexpr unsigned kFirstRestartMarker = 0xD0;
constexpr unsigned kStartOfImage = 0xD8;
constexpr unsigned kEndOfImage = 0xD9;
constexpr unsigned kStartOfScan = 0xDA;

/// Finds the next marker from `at` as the decoder does, passing over any bytes before it: an 0xFF, any more of them,
/// and a code that is not zero, since an 0xFF of coded data is followed by a zero. Leaves `at` past the code.
std::optional<unsigned> nextMarker(std::string_view jpeg, std::size_t& at) {
    while (at < jpeg.size()) {
        if (jpeg[at++] != '\xFF') continue;
        while (at < jpeg.size() && jpeg[at] == '\xFF') ++at;
        if (at == jpeg.size()) break;
        if (const auto code = static_cast<unsigned char>(jpeg[at++]); code != 0) return code;
    }
    return std::nullopt;
}

/// Counts the scans of a JPEG file, up to one past `SdlImageCodec::kMostScans`. A segment is passed by its length; the
/// coded data after a scan's own segment run to the next marker that is no restart marker, and those have no length.
std::size_t scansOf(std::string_view jpeg) {
    std::size_t scans = 0;
    for (std::size_t at = 2; scans <= SdlImageCodec::kMostScans;) {
        const std::optional<unsigned> marker = nextMarker(jpeg, at);
        if (!marker || *marker == kEndOfImage) break;
        if ((*marker >= kFirstRestartMarker && *marker <= kStartOfImage) || *marker == kTemporaryMarker) continue;
        if (!engine::fitsWithin(jpeg.size(), at, std::size_t{2}) ||
            !engine::skipWithin(jpeg.size(), at, bigEndian(jpeg, at, 2))) {
            break;
        }
        if (*marker == kStartOfScan) ++scans;
    }
    return scans;
}

std::optional<Header> headerOf(std::string_view content) {
    if (content.starts_with("\x89PNG\r\n\x1A\n")) return pngHeader(content);
    if (content.starts_with("\xFF\xD8"))
        return scansOf(content) > SdlImageCodec::kMostScans ? std::nullopt : jpegHeader(content);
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
    if (!header || std::cmp_greater(std::max(header->width, header->height), largestSide) ||
        std::min(header->width, header->height) == 0 || !std::in_range<int>(content.size())) {
        return {};
    }
    if (!header->load) {
        Image image =
            Image::filled(static_cast<int>(header->width), static_cast<int>(header->height), engine::kTransparent);
        if (!readPng(content, image.bytes.data(), image.width, image.height)) return {};
        return image;
    }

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
