/*
 * Lays the text out with Pango, without drawing it, and counts the letters that no font covers.
 */
#include "bake/Glyphs.h"

#include "bake/Error.h"

#include <pango/pangocairo.h>

namespace bake {

void requireGlyphs(const std::string& text) {
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) fail("\"{}\" is not UTF-8", text);
    PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
    PangoLayout* layout = pango_layout_new(context);
    pango_layout_set_text(layout, text.c_str(), -1);
    const int unknown = pango_layout_get_unknown_glyphs_count(layout);
    // Both objects are released before `fail` can throw, as nothing else would free them.
    g_object_unref(layout);
    g_object_unref(context);
    if (unknown > 0) fail("no font has every letter of \"{}\"", text);
}

}  // namespace bake
