#include "support/PngWriter.h"

#include <cstddef>

namespace {

constexpr std::size_t kDataChunk = 8 << 10;

/// A writer of a file of these pixels into `file`, whose header is written.
png_structp startWriting(std::string& file, png_infop& info, int width, int height, int interlace) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, interlace, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    return png;
}

}  // namespace

std::string writePng(int width, int height, const std::uint8_t* pixels, int interlace, void (*addChunks)(png_structp)) {
    std::string file;
    png_infop info = nullptr;
    png_structp png = startWriting(file, info, width, height, interlace);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
    png_set_compression_buffer_size(png, kDataChunk);
    if (addChunks) addChunks(png);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
        for (int row = 0; row < height; ++row) png_write_row(png, pixels + row * rowBytes);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}

std::string writePngOfData(int width, int height, int interlace, std::string_view data) {
    std::string file;
    png_infop info = nullptr;
    png_structp png = startWriting(file, info, width, height, interlace);
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IDAT"), reinterpret_cast<png_const_bytep>(data.data()),
                    data.size());
    png_write_chunk(png, reinterpret_cast<png_const_bytep>("IEND"), nullptr, 0);
    png_destroy_write_struct(&png, &info);
    return file;
}
