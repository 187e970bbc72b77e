#pragma once

#include "engine/base/Image.h"

#include <string>
#include <string_view>

// Between drawing and encoding, the workshop's images are premultiplied.
namespace bake {

/// A rectangle of pixels, given by its top left corner.
struct Area {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
};

/// The smallest area that holds every pixel that is not empty.
Area paintedArea(const engine::Image& image);

/// The image at half its width and height.
engine::Image halved(const engine::Image& image);

/// The bytes of a PNG file with an alpha channel. Empty pixels are zero in all four channels.
std::string encodePng(engine::Image image);
/// Undoes `encodePng`, for any PNG.
engine::Image decodePng(std::string_view file);

/// The name of a picture's double-density twin.
std::string twinOf(std::string picture);

}  // namespace bake
