/*
 * Turns SVG text into pixels with librsvg and Cairo. The constructor checks the lettering and
 * parses the text once; draw can then be called repeatedly with other views and sizes, each time
 * on a fresh Surface. Copies of a Renderer share the parsed handle.
 */
#include "bake/drawing/Render.h"

#include "bake/Error.h"
#include "bake/Glyphs.h"
#include "bake/drawing/Surface.h"

#include <librsvg/rsvg.h>
#include <pugixml.hpp>

namespace bake {
namespace {

[[noreturn]] void failWith(GError* error) {
    const std::string message = error->message;
    g_error_free(error);
    fail("{}", message);
}

// Style sheets are passed over because their text is never painted, so it needs no glyphs.
void checkLettering(pugi::xml_node node) {
    if (node.type() == pugi::node_pcdata) requireGlyphs(node.value());
    if (std::string_view(node.name()) == "style") return;
    for (const pugi::xml_node child : node) checkLettering(child);
}

}  // namespace

Renderer::Renderer(const std::string& svg, const Box& box) : box_(box) {
    pugi::xml_document document;
    document.load_string(svg.c_str());
    checkLettering(document);

    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (!handle) failWith(error);
    handle_.reset(handle, g_object_unref);
}

engine::Image Renderer::draw(const Box& view, int width, int height) const {
    if (std::max(width, height) > engine::Image::kLargestSide) fail("{} x {} pixels are too many", width, height);
    const Surface surface(width, height);
    // Cairo applies the later call to a point first, so the view's corner is subtracted and then
    // the rest is scaled. With a view from x = 10, 50 wide, on 100 pixels, x = 35 lands on (35 -
    // 10) * 2 = 50.
    cairo_scale(surface.pen(), double(width) / view.width, double(height) / view.height);
    cairo_translate(surface.pen(), -view.x, -view.y);
    cairo_rectangle(surface.pen(), box_.x, box_.y, box_.width, box_.height);
    cairo_clip(surface.pen());
    const RsvgRectangle viewport{box_.x, box_.y, box_.width, box_.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(static_cast<RsvgHandle*>(handle_.get()), surface.pen(), &viewport, &error)) {
        failWith(error);
    }
    return surface.image();
}

}  // namespace bake
