#pragma once

#include "engine/base/Color.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Decoded pixels: four bytes each (red, green, blue, alpha), rows from the top, colours not premultiplied.
/// A picture that could not be loaded is an empty image.
struct Image {
    static constexpr int kPixelBytes = 4;
    /// No picture that we load or make is wider or taller than this.
    static constexpr int kLargestSide = 8192;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    static Image filled(int width, int height, Color color);

    bool empty() const { return bytes.empty(); }
    /// The pixel in that column and row; transparent outside the image.
    Color pixel(int column, int row) const;
    /// Sets the pixel in that column and row; nothing happens outside the image.
    void setPixel(int column, int row, Color color);
    /// Multiplies the colours by alpha, as the renderer wants them.
    void premultiply();
    /// Undoes `premultiply`.
    void unpremultiply();
};

}  // namespace engine
