/*
 * Measures, halves, packs and unpacks images whose four-channel pixels lie row after row without
 * padding. Measuring and halving work on premultiplied pixels. encodePng converts its own copy to
 * the straight alpha that PNG stores, and decodePng converts back after reading.
 */
#include "bake/drawing/Pixels.h"

#include "bake/Error.h"

#include <png.h>

#include <algorithm>

namespace bake {

using engine::Image;

namespace {
constexpr int kBytes = Image::kPixelBytes;
/// Harder packing takes several times as long and saves little.
constexpr int kCompression = 3;
}  // namespace

// The edges start inside out, so the first painted pixel sets all four. A lone one at (3, 5) gives
// left 3, right 4, top 5 and bottom 6, an area of 1 x 1. Any painted pixel makes `right` at least
// 1, so 0 means that none was found.
Area paintedArea(const Image& image) {
    int left = image.width, top = image.height, right = 0, bottom = 0;
    const std::uint8_t* pixel = image.bytes.data();
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x, pixel += kBytes) {
            if (pixel[3] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Area{} : Area{left, top, right - left, bottom - top};
}

Image halved(const Image& image) {
    // An odd last column or row is dropped: 5 x 3 becomes 2 x 1.
    Image half{image.width / 2, image.height / 2};
    half.bytes.resize(std::size_t(half.width) * half.height * kBytes);
    const std::size_t row = std::size_t(image.width) * kBytes;
    std::uint8_t* to = half.bytes.data();
    for (int y = 0; y < half.height; ++y) {
        const std::uint8_t* from = &image.bytes[2 * y * row];
        for (int x = 0; x < half.width; ++x, from += kBytes) {
            // `from` moves one pixel here and one more in the outer step, so the next block starts
            // two pixels on. Adding 2 rounds to the nearest: 255, 255, 0 and 0 give 512 / 4 = 128.
            for (int channel = 0; channel < kBytes; ++channel, ++from) {
                *to++ = std::uint8_t((from[0] + from[kBytes] + from[row] + from[row + kBytes] + 2) / 4);
            }
        }
    }
    return half;
}

std::string encodePng(Image image) {
    image.unpremultiply();
    std::string file;
    const auto append = [](png_structp writer, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), size);
    };
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // The empty flush function is needed: given null, libpng installs its own, which takes the io
    // pointer for a FILE.
    png_set_write_fn(png, &file, append, [](png_structp) {});
    png_set_compression_level(png, kCompression);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) png_write_row(png, &image.bytes[std::size_t(y) * image.width * kBytes]);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

Image decodePng(std::string_view file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size())) fail("{}", png.message);
    // Must be set before PNG_IMAGE_SIZE, which depends on it. Grey or palette files are converted
    // to RGBA too.
    png.format = PNG_FORMAT_RGBA;
    Image image{int(png.width), int(png.height), engine::PixelBytes(PNG_IMAGE_SIZE(png))};
    if (!png_image_finish_read(&png, nullptr, image.bytes.data(), 0, nullptr)) fail("{}", png.message);
    image.premultiply();
    return image;
}

std::string twinOf(std::string picture) { return picture.insert(picture.rfind('.'), "@2x"); }

}  // namespace bake
