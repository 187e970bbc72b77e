/*
 * Keeps pixel bytes in picture memory and changes them four at a time. The sizing constructor is
 * the one place that takes memory and the destructor the one that gives it back, with the same
 * size; copying and resizing build on these two. Colours are copied over the bytes whole, so the
 * members of `Color` must stay four bytes in the order red, green, blue, alpha.
 */
#include "engine/base/Image.h"

#include "engine/ports/Memory.h"

#include <algorithm>
#include <cstring>

namespace engine {

PixelBytes::PixelBytes(std::size_t size) : data_(memory::allocatePicture(size)), size_(size) {}

PixelBytes::PixelBytes(const std::uint8_t* first, const std::uint8_t* last) : PixelBytes(last - first) {
    if (size_ > 0) std::memcpy(data_, first, size_);
}

PixelBytes::~PixelBytes() { memory::releasePicture(data_, size_); }

void PixelBytes::resize(std::size_t size) {
    PixelBytes resized(size);
    // With nothing to keep a pointer may be null, which `memcpy` does not allow even for 0 bytes.
    if (const std::size_t kept = std::min(size, size_); kept > 0) std::memcpy(resized.data_, data_, kept);
    *this = std::move(resized);
}

bool PixelBytes::operator==(const PixelBytes& other) const {
    return size_ == other.size_ && (size_ == 0 || std::memcmp(data_, other.data_, size_) == 0);
}

Image Image::filled(int width, int height, Color color) {
    Image image{width, height, PixelBytes(static_cast<std::size_t>(width) * height * kPixelBytes)};
    // New bytes are zero, which already is this colour.
    if (color == kTransparent) return image;
    for (std::size_t i = 0; i < image.bytes.size(); i += kPixelBytes) std::memcpy(&image.bytes[i], &color, kPixelBytes);
    return image;
}

Color Image::pixel(int column, int row) const {
    if (column < 0 || row < 0 || column >= width || row >= height) return kTransparent;
    const std::uint8_t* at = &bytes[(static_cast<std::size_t>(row) * width + column) * kPixelBytes];
    return {at[0], at[1], at[2], at[3]};
}

void Image::setPixel(int column, int row, Color color) {
    if (column < 0 || row < 0 || column >= width || row >= height) return;
    std::memcpy(&bytes[(static_cast<std::size_t>(row) * width + column) * kPixelBytes], &color, kPixelBytes);
}

void Image::premultiply() {
    for (std::uint8_t *at = bytes.data(), *end = at + bytes.size(); at != end; at += kPixelBytes) {
        if (at[3] == 255) continue;
        const Color color = Color{at[0], at[1], at[2], at[3]}.premultiplied();
        std::memcpy(at, &color, kPixelBytes);
    }
}

void Image::unpremultiply() {
    for (std::uint8_t *at = bytes.data(), *end = at + bytes.size(); at != end; at += kPixelBytes) {
        const int alpha = at[3];
        // At 0 the colour is lost and the division impossible; at 255 nothing was changed.
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            // Rounds to the nearest: 100 at alpha 128 was stored as 50 and comes back as (12750 +
            // 64) / 128 = 100. The cap serves a channel brighter than its alpha.
            at[channel] = static_cast<std::uint8_t>(std::min(255, (at[channel] * 255 + alpha / 2) / alpha));
        }
    }
}

}  // namespace engine
