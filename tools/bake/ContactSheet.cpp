/*
 * Draws a grid of pictures on one surface and encodes it as a PNG. `contactSheet` filters the
 * names, works out the grid and moves the pen's origin to each cell, and the painters draw from
 * there. The picture comes before its caption, because painting it gives the size that the caption
 * shows.
 */
#include "bake/ContactSheet.h"

#include "bake/Error.h"
#include "bake/drawing/Pixels.h"
#include "bake/drawing/Surface.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <regex>

namespace bake {
namespace {

constexpr int kGap = 8;
constexpr int kCaptionHeight = 30;
constexpr int kWidestSheet = 2000;

/// Paints the picture in the middle of its cell, on a patch that shows how far its canvas reaches.
std::string paintPicture(cairo_t* pen, const Path& file, int cell) {
    engine::Image image = decodePng(readFile(file));
    // Noted before a twin may take the image's place, so the caption gives the listed file's own
    // size.
    std::string size = engine::format("{} x {}", image.width, image.height);
    const Path twin = twinOf(file);
    if (std::max(image.width, image.height) < cell && exists(twin)) image = decodePng(readFile(twin));

    // Shrinks but never enlarges. In a cell of 180, a picture of 360 x 90 gets zoom 0.5 and starts
    // at 0, 67.
    const double zoom = std::min(1.0, double(cell) / std::max(image.width, image.height));
    const Surface picture(image);
    cairo_save(pen);
    cairo_translate(pen, std::floor((cell - image.width * zoom) / 2), std::floor((cell - image.height * zoom) / 2));
    cairo_scale(pen, zoom, zoom);
    cairo_rectangle(pen, 0, 0, image.width, image.height);
    cairo_set_source_rgb(pen, 0.84, 0.87, 0.96);
    // Keeps the rectangle as the path, so the picture fills the same area and the patch shows
    // through where it is transparent.
    cairo_fill_preserve(pen);
    cairo_set_source_surface(pen, picture.target(), 0, 0);
    cairo_fill(pen);
    cairo_restore(pen);
    return size;
}

void paintCaption(cairo_t* pen, const std::string& caption, int cell) {
    PangoLayout* layout = pango_cairo_create_layout(pen);
    PangoFontDescription* font = pango_font_description_from_string("Quicksand Bold 11px");
    pango_layout_set_font_description(layout, font);
    pango_layout_set_width(layout, cell * PANGO_SCALE);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_START);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    pango_layout_set_text(layout, caption.c_str(), -1);
    cairo_set_source_rgb(pen, 0.36, 0.23, 0.37);
    cairo_move_to(pen, 0, cell + 2);
    pango_cairo_show_layout(pen, layout);
    cairo_new_path(pen);
    pango_font_description_free(font);
    g_object_unref(layout);
}

}  // namespace

std::string contactSheet(const Path& folder, std::vector<std::string> files, const SheetStyle& style) {
    const std::regex filter(style.filter);
    std::erase_if(files, [&](const std::string& file) {
        return !file.ends_with(".png") || file.ends_with("@2x.png") || !std::regex_search(file, filter);
    });
    // Also keeps `columns` below from being 0, by which the rows are divided.
    if (files.empty()) fail("there are no pictures to show");

    const int count = int(files.size());
    const int across = style.cell + kGap, down = across + kCaptionHeight;
    // Ten pictures in cells of 180 give 4 columns, as the root of 16 is 4 and 10 would fit the
    // width; that makes 3 rows and a sheet of 760 x 662.
    const int columns = std::min({count, int(std::ceil(std::sqrt(count * 1.6))), std::max(1, kWidestSheet / across)});
    const Surface sheet(columns * across + kGap, (count + columns - 1) / columns * down + kGap);
    cairo_t* pen = sheet.pen();
    cairo_set_source_rgb(pen, 0.95, 0.91, 0.97);
    cairo_paint(pen);
    for (int i = 0; i < count; ++i) {
        // Without this reset, each cell's offset would add to the last one's.
        cairo_identity_matrix(pen);
        const int row = i / columns, column = i % columns;
        cairo_translate(pen, kGap + column * across, kGap + row * down);
        paintCaption(pen, files[i] + "\n" + paintPicture(pen, folder / files[i], style.cell), style.cell);
    }
    return encodePng(sheet.image());
}

}  // namespace bake
