/*
 * Owns a Cairo image surface through its pen and copies pixels between it and engine images. Both
 * sides hold premultiplied colour, so changing the order of the channels is all the conversion
 * there is.
 */
#include "bake/drawing/Surface.h"

#include "bake/Error.h"

#include <bit>

namespace bake {
namespace {

/// Cairo keeps blue first where we keep red.
void copySwapped(const std::uint8_t* from, std::uint8_t* to, std::size_t size) {
    // ARGB32 is a native 32-bit word with alpha on top; only on a little-endian machine do its
    // bytes run blue, green, red, alpha.
    static_assert(std::endian::native == std::endian::little);
    for (std::size_t i = 0; i < size; i += engine::Image::kPixelBytes) {
        to[i] = from[i + 2];
        to[i + 1] = from[i + 1];
        to[i + 2] = from[i];
        to[i + 3] = from[i + 3];
    }
}

}  // namespace

Surface::Surface(int width, int height) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const bool made = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS && width > 0 && height > 0;
    pen_ = made ? cairo_create(surface) : nullptr;
    // The pen holds its own reference, so the surface lives on until the destructor frees the pen.
    // Dropping ours before failing also frees a surface that got no pen.
    cairo_surface_destroy(surface);
    if (!made) fail("no picture can be {} x {} pixels", width, height);
}

Surface::Surface(const engine::Image& image) : Surface(image.width, image.height) {
    copySwapped(image.bytes.data(), cairo_image_surface_get_data(target()), image.bytes.size());
    cairo_surface_mark_dirty(target());
}

engine::Image Surface::image() const {
    // Cairo may hold back drawing; it must be finished before the bytes are read directly.
    cairo_surface_flush(target());
    engine::Image image{cairo_image_surface_get_width(target()), cairo_image_surface_get_height(target())};
    image.bytes.resize(std::size_t(image.width) * image.height * engine::Image::kPixelBytes);
    copySwapped(cairo_image_surface_get_data(target()), image.bytes.data(), image.bytes.size());
    return image;
}

}  // namespace bake
