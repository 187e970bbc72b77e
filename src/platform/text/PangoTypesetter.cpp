/*
 * Measures text and paints it, fitted to the box of its style. A temporary `FittedText` wraps a
 * `TextBlock` of fixed font size, searches for the line breaks and scale that suit the box, and
 * draws the result as a path. Painting lets cairo write straight into the image's bytes, which are
 * then converted in place. Lengths pass through three units: the block's, the style's (times
 * `scale_`) and pixels (times the density).
 */
#include "platform/text/PangoTypesetter.h"

#include "platform/text/TextBlock.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

using engine::Color;
using engine::Image;
using engine::Size;
using engine::TextStyle;
using engine::VerticalAlign;

namespace {

/// Halving the range this often finds the largest size that fits to within a hundredth.
constexpr int kShrinkSteps = 7;
// Keeps the full scale above zero, since the outline and the wrapping width are divided by it.
constexpr float kSmallestFontSize = 1;

/// A text wrapped and shrunk to suit its style's box.
class FittedText {
public:
    // `wrapFor` runs while `scale_` is being set and reads the style, block, full scale and
    // outline, so those members must stay declared before it. The style is held by reference and
    // must outlive this object.
    FittedText(PangoFontMap& fonts, std::string_view text, const TextStyle& style)
        : style_(style),
          block_(fonts, text, style),
          fullScale_(std::max(kSmallestFontSize, style.fontSize) / TextBlock::kFontSize),
          outline_(std::max(0.f, style.outlineWidth) / fullScale_),
          scale_(wrapFor(fullScale_)) {
        if (scale_ < fullScale_ && wraps()) shrink();
        if (wraps() && style.align == engine::TextAlign::Center) evenOutLines();
    }

    // A side that the box fixes is returned as it is; a free side is what the text needs, rounded
    // up to a whole unit.
    Size size() const {
        const Size needed = outlined() * scale_;
        return {style_.box.width > 0 ? style_.box.width : std::ceil(needed.width),
                style_.box.height > 0 ? style_.box.height : std::ceil(needed.height)};
    }

    void draw(cairo_t& canvas) const {
        const Size room = size() * (1 / scale_);
        const float spare = room.height - outlined().height;
        const float top = style_.verticalAlign == VerticalAlign::Top      ? 0
                          : style_.verticalAlign == VerticalAlign::Middle ? spare / 2
                                                                          : spare;
        cairo_scale(&canvas, scale_, scale_);
        cairo_translate(&canvas, outline_, top + outline_);
        block_.trace(canvas, room.width - 2 * outline_);
        if (outline_ > 0) {
            setInk(canvas, style_.outlineColor);
            // A stroke lies half inside the letter's edge, so it is drawn twice as wide, and the
            // fill then covers the inner half. The path is preserved for that fill.
            cairo_set_line_width(&canvas, 2 * outline_);
            cairo_set_line_join(&canvas, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(&canvas);
        }
        setInk(canvas, style_.color);
        cairo_fill(&canvas);
    }

private:
    static void setInk(cairo_t& canvas, Color ink) {
        cairo_set_source_rgba(&canvas, ink.r / 255.0, ink.g / 255.0, ink.b / 255.0, ink.a / 255.0);
    }

    bool wraps() const { return style_.wraps && style_.box.width > 0; }

    Size outlined() const {
        const Size letters = block_.size();
        return {letters.width + 2 * outline_, letters.height + 2 * outline_};
    }

    /// Breaks the lines as they would break at that scale, and gives the largest scale at which those lines fit.
    float wrapFor(float scale) {
        // The width is turned into the block's units: a box 300 wide at scale 0.5 with an outline
        // of 2 leaves 300 / 0.5 - 4 = 596.
        block_.wrapAt(wraps() ? std::optional(style_.box.width / scale - 2 * outline_) : std::nullopt);
        const Size needed = outlined();
        // Starting from the full scale means that text shrinks to fit but never grows to fill its
        // box.
        float fitting = fullScale_;
        if (style_.box.width > 0 && needed.width > 0) fitting = std::min(fitting, style_.box.width / needed.width);
        if (style_.box.height > 0) fitting = std::min(fitting, style_.box.height / needed.height);
        return fitting;
    }

    /// Smaller letters make fewer lines, so this searches for the line breaks that allow the largest letters.
    void shrink() {
        float bestTrial = fullScale_;
        float tooLarge = fullScale_;
        for (int step = 0; step < kShrinkSteps; ++step) {
            // Say `scale_` is 0.5 and the full scale 1. The trial at 0.75 may give lines that fit
            // at 0.7: that is below the trial, so 0.75 becomes the upper bound, yet better than
            // 0.5, so 0.7 is kept together with the trial whose breaks allowed it.
            const float trial = (scale_ + tooLarge) / 2;
            const float fitting = wrapFor(trial);
            if (fitting < trial) tooLarge = trial;
            if (fitting >= scale_) {
                scale_ = fitting;
                bestTrial = trial;
            }
        }
        // The last trial need not be the best, so the block is wrapped again with the breaks that
        // belong to `scale_`.
        wrapFor(bestTrial);
    }

    /// Finds the narrowest measure that needs no further line, so that no word is left alone on the last.
    void evenOutLines() {
        const Size loose = block_.size();
        // A line is at least 1.25 font sizes tall, so anything below two is a single line with
        // nothing to even out.
        if (loose.height < 2 * TextBlock::kFontSize) return;
        float enough = loose.width + 1;
        float tooNarrow = enough / 2;
        for (int step = 0; step < kShrinkSteps; ++step) {
            const float trial = (enough + tooNarrow) / 2;
            // A measure is too narrow if it makes the block taller, or if a word that cannot be
            // broken sticks out of it.
            block_.wrapAt(trial);
            (block_.size().height > loose.height || block_.size().width > trial ? tooNarrow : enough) = trial;
        }
        block_.wrapAt(enough);
    }

    const TextStyle& style_;
    TextBlock block_;
    /// Units of the style for each unit of the block, before any shrinking.
    float fullScale_;
    /// In the block's units, so that it shrinks with the letters.
    float outline_;
    float scale_;
};

/// Turns cairo's pixels, premultiplied ARGB words, into ours.
void convertFromCairo(Image& image) {
    for (std::size_t at = 0; at < image.bytes.size(); at += Image::kPixelBytes) {
        std::uint32_t word = 0;
        std::memcpy(&word, &image.bytes[at], sizeof word);
        const Color pixel = Color::hex(word).faded(static_cast<std::uint8_t>(word >> 24));
        std::memcpy(&image.bytes[at], &pixel, sizeof pixel);
    }
    // Cairo stores colours already multiplied by their alpha: full red at alpha 128 arrives as red
    // 128.
    image.unpremultiply();
}

}  // namespace

struct PangoTypesetter::Fonts {
    Owned<PangoFontMap, g_object_unref> map{pango_cairo_font_map_new()};
};

PangoTypesetter::PangoTypesetter() : fonts_(std::make_unique<Fonts>()) {}

// Defined here because deleting `Fonts` needs its full definition, which the header lacks.
PangoTypesetter::~PangoTypesetter() = default;

Size PangoTypesetter::measure(std::string_view text, const TextStyle& style) {
    // With both sides fixed the answer is known without laying out any text.
    if (style.box.width > 0 && style.box.height > 0) return style.box;
    return FittedText(*fonts_->map, text, style).size();
}

Image PangoTypesetter::paint(std::string_view text, const TextStyle& style, float density) {
    const FittedText fitted(*fonts_->map, text, style);
    const Size size = fitted.size();
    // The negated test also turns away a width or density that is not a number.
    if (!(size.width > 0 && density > 0) || !std::isfinite(size.width + size.height)) return {};
    // The longer side sets the limit, so both sides shrink alike. Rounding up could still pass it
    // by a pixel, which the clamp prevents, and a very thin side keeps one pixel.
    density = std::min(density, Image::kLargestSide / std::max(size.width, size.height));
    const auto pixels = [density](float length) {
        return std::clamp(static_cast<int>(std::ceil(length * density)), 1, Image::kLargestSide);
    };

    Image image = Image::filled(pixels(size.width), pixels(size.height), engine::kTransparent);
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        image.bytes.data(), CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * Image::kPixelBytes));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    cairo_scale(canvas.get(), density, density);
    fitted.draw(*canvas);
    // Finishing completes any pending drawing, so it must come before the bytes are read.
    cairo_surface_finish(surface.get());
    convertFromCairo(image);
    return image;
}

}  // namespace platform
