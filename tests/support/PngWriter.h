#pragma once

#include <png.h>

#include <cstdint>
#include <string>

/// A PNG file of RGBA pixels at eight bits, rows from the top, written by libpng in its own way, interlaced or not.
/// `addChunks`, when given, writes chunks of its own between the header and the pixels.
std::string writePng(int width, int height, const std::uint8_t* pixels, int interlace,
                     void (*addChunks)(png_structp) = nullptr);
