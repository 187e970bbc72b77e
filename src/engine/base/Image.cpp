#include "engine/base/Image.h"

#include <sys/mman.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace engine {

namespace {

/// Images of this many bytes or more are large.
constexpr std::size_t kLarge = std::size_t{1} << 20;
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t hugePagesFor(std::size_t bytes) { return (bytes + kHugePage - 1) / kHugePage * kHugePage; }

/// Zeroed bytes.
std::uint8_t* allocate(std::size_t size) {
    if (size == 0) return nullptr;
    if (size < kLarge) {
        void* at = std::calloc(size, 1);
        if (!at) throw std::bad_alloc();
        return static_cast<std::uint8_t*>(at);
    }
    // Mapped a huge page longer than needed, then cut to begin on the boundary of one.
    const std::size_t bytes = hugePagesFor(size);
    void* mapped = mmap(nullptr, bytes + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    auto* first = static_cast<std::uint8_t*>(mapped);
    const std::size_t before = (kHugePage - reinterpret_cast<std::uintptr_t>(first) % kHugePage) % kHugePage;
    if (before > 0) munmap(first, before);
    munmap(first + before + bytes, kHugePage - before);
    madvise(first + before, bytes, MADV_HUGEPAGE);
    return first + before;
}

void release(std::uint8_t* data, std::size_t size) {
    if (size < kLarge) {
        std::free(data);
    } else {
        munmap(data, hugePagesFor(size));
    }
}

}  // namespace

PixelBytes::PixelBytes(std::size_t size) : data_(allocate(size)), size_(size) {}

PixelBytes::PixelBytes(const std::uint8_t* first, const std::uint8_t* last) : PixelBytes(last - first) {
    if (size_ > 0) std::memcpy(data_, first, size_);
}

PixelBytes::~PixelBytes() { release(data_, size_); }

void PixelBytes::resize(std::size_t size) {
    PixelBytes resized(size);
    if (const std::size_t kept = std::min(size, size_); kept > 0) std::memcpy(resized.data_, data_, kept);
    *this = std::move(resized);
}

bool PixelBytes::operator==(const PixelBytes& other) const {
    return size_ == other.size_ && (size_ == 0 || std::memcmp(data_, other.data_, size_) == 0);
}

Image Image::filled(int width, int height, Color color) {
    Image image{width, height, PixelBytes(static_cast<std::size_t>(width) * height * kPixelBytes)};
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
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) {
            at[channel] = static_cast<std::uint8_t>(std::min(255, (at[channel] * 255 + alpha / 2) / alpha));
        }
    }
}

}  // namespace engine
