#pragma once

#include "engine/base/Image.h"

#include <cairo.h>

namespace bake {

/// Pixels that Cairo paints on, empty at first.
class Surface {
public:
    Surface(int width, int height);
    explicit Surface(const engine::Image& image);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() { cairo_destroy(pen_); }

    cairo_t* pen() const { return pen_; }
    cairo_surface_t* target() const { return cairo_get_target(pen_); }
    /// What has been painted.
    engine::Image image() const;

private:
    cairo_t* pen_;
};

}  // namespace bake
