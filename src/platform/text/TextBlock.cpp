#include "platform/text/TextBlock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform {

using engine::TextAlign;

namespace {

// Lines are as tall in every script, unless their ink needs more: the Arabic font would ask for 1.7 times as much.
constexpr float kAscent = TextBlock::kFontSize;
constexpr float kDescent = TextBlock::kFontSize / 4;
/// The widest that Pango's fixed-point numbers safely hold.
constexpr float kWidestLine = 1e6f;

/// A line and how far it reaches from the start of its baseline.
struct Line {
    PangoLayoutLine* glyphs;
    float left, right, above, below;
};

std::vector<Line> linesOf(PangoLayout* layout) {
    const auto pixels = [](int units) { return static_cast<float>(units) / PANGO_SCALE; };
    std::vector<Line> lines;
    for (const GSList* link = pango_layout_get_lines_readonly(layout); link; link = link->next) {
        auto* line = static_cast<PangoLayoutLine*>(link->data);
        PangoRectangle ink, advance;
        pango_layout_line_get_extents(line, &ink, &advance);
        lines.push_back({line, std::min(0.f, pixels(ink.x)),
                         std::max(pixels(advance.width), pixels(ink.x) + pixels(ink.width)),
                         std::max(kAscent, -pixels(ink.y)), std::max(kDescent, pixels(ink.y) + pixels(ink.height))});
    }
    return lines;
}

bool uses(const char* text, GUnicodeScript script) {
    for (; *text; text = g_utf8_next_char(text)) {
        if (g_unichar_get_script(g_utf8_get_char(text)) == script) return true;
    }
    return false;
}

/// The font that draws Han characters the way the readers of that language write them.
const char* hanFamily(PangoLanguage* language) {
    if (pango_language_matches(language, "ja")) return "Noto Sans CJK JP";
    if (pango_language_matches(language, "ko")) return "Noto Sans CJK KR";
    if (pango_language_matches(language, "zh-tw;zh-hk;zh-hant")) return "Noto Sans CJK TC";
    return "Noto Sans CJK SC";
}

void setFont(PangoLayout* layout, const char* text, PangoLanguage* language, bool bold) {
    // Quicksand has no Cyrillic. The rounded fonts that have it are thin, or draw т, и and д as they are handwritten,
    // which a child who learns to read in print does not know yet; Noto Sans has the printed letters at Quicksand's
    // weight. One sentence keeps to one font.
    const bool cyrillic = uses(text, G_UNICODE_SCRIPT_CYRILLIC);
    std::string families = cyrillic ? "Noto Sans" : bold ? "Quicksand" : "Quicksand Medium";
    // Noto Looped Thai would suit children better, but it prints tone marks on top of the vowels.
    families.append(",Noto Sans Arabic,Noto Sans Thai,Noto Sans,").append(hanFamily(language));

    const Owned<PangoFontDescription, pango_font_description_free> font(pango_font_description_new());
    pango_font_description_set_family(font.get(), families.c_str());
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), TextBlock::kFontSize * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
}

/// Korean, and the kana of children's books, have spaces between words, yet Pango would break after any syllable.
bool hasSpacedSyllables(const char* text) {
    if (uses(text, G_UNICODE_SCRIPT_HANGUL)) return true;
    const bool kana = uses(text, G_UNICODE_SCRIPT_HIRAGANA) || uses(text, G_UNICODE_SCRIPT_KATAKANA);
    return kana && !uses(text, G_UNICODE_SCRIPT_HAN);
}

void breakOnlyAtSpaces(PangoLayout* layout, std::string_view text) {
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        if (end > start) {
            PangoAttribute* whole = pango_attr_allow_breaks_new(false);
            whole->start_index = static_cast<guint>(start);
            whole->end_index = static_cast<guint>(end);
            pango_attr_list_insert(attributes.get(), whole);
        }
        start = end + 1;
    }
    pango_layout_set_attributes(layout, attributes.get());
}

Owned<PangoContext, g_object_unref> createContext(PangoFontMap& fonts, PangoLanguage* language, bool rightToLeft) {
    Owned<PangoContext, g_object_unref> context(pango_font_map_create_context(&fonts));
    pango_context_set_language(context.get(), language);
    pango_context_set_base_dir(context.get(), rightToLeft ? PANGO_DIRECTION_RTL : PANGO_DIRECTION_LTR);
    // The letters will be scaled, so nothing may snap to pixels.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), false);
    return context;
}

}  // namespace

TextBlock::TextBlock(PangoFontMap& fonts, std::string_view text, const engine::TextStyle& style) {
    const Owned<char, g_free> valid(g_utf8_make_valid(text.empty() ? "" : text.data(), std::ssize(text)));
    PangoLanguage* language = pango_language_from_string(style.language.empty() ? "en" : style.language.c_str());
    // An Arabic sentence runs from the right even when it opens with a Latin name.
    const bool rightToLeft = uses(valid.get(), G_UNICODE_SCRIPT_ARABIC);

    layout_.reset(pango_layout_new(createContext(fonts, language, rightToLeft).get()));
    pango_layout_set_auto_dir(layout_.get(), false);
    pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD);
    pango_layout_set_text(layout_.get(), valid.get(), -1);
    setFont(layout_.get(), valid.get(), language, style.bold);
    if (hasSpacedSyllables(valid.get())) breakOnlyAtSpaces(layout_.get(), valid.get());

    const bool flushRight = (style.align == TextAlign::End) != rightToLeft;
    leftShare_ = style.align == TextAlign::Center ? 0.5f : flushRight ? 1.f : 0.f;
}

void TextBlock::wrapAt(std::optional<float> width) {
    const int units = width ? pango_units_from_double(std::clamp(*width, 1.f, kWidestLine)) : -1;
    pango_layout_set_width(layout_.get(), units);
}

engine::Size TextBlock::size() const {
    engine::Size size;
    for (const Line& line : linesOf(layout_.get())) {
        size.width = std::max(size.width, line.right - line.left);
        size.height += line.above + line.below;
    }
    return size;
}

void TextBlock::trace(cairo_t& canvas, float width) const {
    float top = 0;
    for (const Line& line : linesOf(layout_.get())) {
        cairo_move_to(&canvas, (width - (line.right - line.left)) * leftShare_ - line.left, top + line.above);
        pango_cairo_layout_line_path(&canvas, line.glyphs);
        top += line.above + line.below;
    }
}

}  // namespace platform
