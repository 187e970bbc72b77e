/*
 * Lets libpng write into a string through a callback, in the order that the format needs: header,
 * extra chunks, rows, end.
 */
#include "support/PngWriter.h"

#include <cstddef>

std::string writePng(int width, int height, const std::uint8_t* pixels, int interlace, void (*addChunks)(png_structp)) {
    std::string file;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &file,
        [](png_structp writer, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(writer))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, interlace, PNG_COMPRESSION_TYPE_BASE,
                 PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    if (addChunks) addChunks(png);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    // Interlacing takes seven passes, otherwise there is one. libpng wants every row in each pass
    // and picks out the pixels that belong to it.
    for (int pass = png_set_interlace_handling(png); pass > 0; --pass) {
        for (int row = 0; row < height; ++row) png_write_row(png, pixels + row * rowBytes);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return file;
}
