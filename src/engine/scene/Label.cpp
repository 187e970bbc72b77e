/*
 * Each change of text, style or box ends in `refresh`, which settles the wording and language,
 * sizes the node and replaces the texture. Painting waits until that texture is first drawn, so a
 * label that changes again before then costs no painting in between.
 */
#include "engine/scene/Label.h"

#include "engine/Engine.h"
#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {

namespace {

/// Pixels a unit: twice what the window shows, so that scaled text stays crisp.
float wantedDensity() {
    constexpr float kHeightAtDensityOne = 768;
    // A height of 1080 gives 2, and 2160 gives 3.
    return std::max(2.0f, std::ceil(windowSize().height / kHeightAtDensityOne));
}

/// The wanted density, as far as a texture can hold.
float densityFor(Size size) {
    // The 1 keeps an empty size from dividing by zero.
    return std::min(wantedDensity(), (Image::kLargestSide - 1) / std::max({size.width, size.height, 1.0f}));
}

TextStyle unwrapped(TextStyle style) {
    style.wraps = false;
    return style;
}

}  // namespace

Label::Label(TextStyle style, std::string_view text) : style_(std::move(style)), text_(text) {
    setAnchor({0.5f, 0.5f});
    refresh();
}

void Label::setText(std::string_view text) {
    // Comes before the comparison, so that even the same text stops following the locale.
    key_.clear();
    if (text == text_) return;
    text_ = text;
    refresh();
}

void Label::setKey(std::string_view key) {
    key_ = key;
    refresh();
}

void Label::setStyle(TextStyle style) {
    style_ = std::move(style);
    refresh();
}

void Label::setBox(Size box) {
    style_.box = box;
    refresh();
}

void Label::refresh() {
    const Locale& locale = Engine::current().locale();
    if (!key_.empty()) text_ = locale.translate ? locale.translate(key_) : key_;
    // Filled in on a copy, so that `style_` keeps its empty language and follows a later change of
    // locale.
    TextStyle style = style_;
    if (style.language.empty()) style.language = locale.language;

    Typesetter& typesetter = Engine::current().ports().typesetter;
    const bool sizeIsKnown = text_.empty() || (style.box.width > 0 && style.box.height > 0);
    setSize(sizeIsKnown ? style.box : typesetter.measure(text_, style));
    // Text and style are captured by value because painting happens later; the typesetter is
    // captured by reference and must outlive the texture's fetch.
    texture_ = std::make_shared<Texture>(size(), [&typesetter, text = text_, style, density = densityFor(size())] {
        return text.empty() ? Image{} : typesetter.paint(text, style, density);
    });
}

float Label::tallestSharp() { return (Image::kLargestSide - 1) / wantedDensity(); }

void Label::draw(Canvas& canvas, const Placement& placement) {
    canvas.draw(*texture_, {placement.transform, placement.color});
}

NumberLabel::NumberLabel(TextStyle style, std::string_view text) : Label(unwrapped(std::move(style)), text) {}

}  // namespace engine
