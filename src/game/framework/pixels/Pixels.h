#pragma once

#include "engine/base/Image.h"
#include "game/Basics.h"

#include <map>

namespace engine {
class Sprite;
}

namespace game {

/// The four bytes of the pixel at a whole point of the sprite that shows the image; none outside the data. The point
/// (x, y) is read in row height - y, and a column past an edge runs on into the next row.
inline std::uint8_t* pixelAt(Image& image, int x, int y) {
    const std::int64_t index = (x + std::int64_t{image.width} * (image.height - y)) * Image::kPixelBytes;
    return index >= 0 && index < std::ssize(image.bytes) ? &image.bytes[static_cast<std::size_t>(index)] : nullptr;
}

/// Whether the point lies on the picture, its edges included.
inline bool isOnImage(const Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x <= image.width && y <= image.height;
}

/// The whole part of a coordinate, held to what a picture can have around it.
int wholePart(float coordinate);

/// Has the sprite show the image as it now is.
void showImage(Sprite& sprite, const Image& image);

/// Decoded pictures by the names that they were asked for. Each stays as it was left, painted on or not.
class ImageCache {
public:
    /// Decodes the file unless it is here already. One that cannot be loaded has no pixels.
    Image& get(std::string_view file);
    /// Gives the picture of that name, if it is here, the pixels of the source file.
    void reload(std::string_view file, std::string_view source);
    /// Gives every picture the pixels of its own file again.
    void reloadAll();
    void clear() { images_.clear(); }

private:
    std::map<std::string, Image, std::less<>> images_;
};

}  // namespace game
