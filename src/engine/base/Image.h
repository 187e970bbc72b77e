#pragma once

#include "engine/base/Color.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

namespace engine {

/// The bytes of an image, in the memory that the platform keeps for pictures ("engine/ports/Memory.h"). New bytes are
/// zero. An index is checked wherever the standard library checks its own.
class PixelBytes {
public:
    PixelBytes() = default;
    explicit PixelBytes(std::size_t size);
    PixelBytes(const std::uint8_t* first, const std::uint8_t* last);
    PixelBytes(const PixelBytes& other) : PixelBytes(other.begin(), other.end()) {}
    PixelBytes(PixelBytes&& other) noexcept
        : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)) {}
    PixelBytes& operator=(PixelBytes other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        return *this;
    }
    ~PixelBytes();

    std::uint8_t* data() { return data_; }
    const std::uint8_t* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::uint8_t* begin() { return data_; }
    std::uint8_t* end() { return data_ + size_; }
    const std::uint8_t* begin() const { return data_; }
    const std::uint8_t* end() const { return data_ + size_; }
    std::uint8_t& operator[](std::size_t at) { return std::span(data_, size_)[at]; }
    const std::uint8_t& operator[](std::size_t at) const { return std::span(data_, size_)[at]; }
    /// Keeps the first bytes; those added are zero.
    void resize(std::size_t size);

    bool operator==(const PixelBytes& other) const;

private:
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

/// Decoded pixels: four bytes each (red, green, blue, alpha), rows from the top, colours not premultiplied.
/// A picture that could not be loaded is an empty image.
struct Image {
    static constexpr int kPixelBytes = 4;
    /// No picture that we load or make is wider or taller than this.
    static constexpr int kLargestSide = 8192;

    int width = 0;
    int height = 0;
    PixelBytes bytes;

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
