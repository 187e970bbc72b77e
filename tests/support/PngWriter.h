#pragma once

#include <png.h>

#include <cstdint>
#include <string>
#include <string_view>

/// A PNG file of RGBA pixels at eight bits, rows from the top, interlaced or not, written by libpng as encoders write
/// them: each row with the filter that suits it best, and the compressed data in chunks of 8 KiB.
/// `addChunks`, when given, writes chunks of its own between the header and the pixels.
std::string writePng(int width, int height, const std::uint8_t* pixels, int interlace,
                     void (*addChunks)(png_structp) = nullptr);

/// A PNG file with the header of such pixels, whose compressed data are `data`, whatever they hold, in one chunk.
std::string writePngOfData(int width, int height, int interlace, std::string_view data);
