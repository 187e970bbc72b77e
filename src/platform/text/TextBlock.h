#pragma once

#include "engine/ports/Typesetter.h"
#include "platform/Owned.h"

#include <pango/pangocairo.h>

#include <optional>

namespace platform {

/// A text broken into lines. It is always set at `kFontSize` and scaled by whoever draws it, so that each font is
/// loaded once and lines break alike at every density.
class TextBlock {
public:
    static constexpr float kFontSize = 64;

    /// Takes the weight, the language and the alignment from the style. Bytes that are not UTF-8 show as a mark.
    TextBlock(PangoFontMap& fonts, std::string_view text, const engine::TextStyle& style);

    /// Breaks the lines between words to keep within the width; with none, only where the text itself does.
    void wrapAt(std::optional<float> width);
    /// The room that the lines take, with all of their ink.
    engine::Size size() const;
    /// Adds the letters to the path, aligned within that width, from the origin downwards.
    void trace(cairo_t& canvas, float width) const;

private:
    Owned<PangoLayout, g_object_unref> layout_;
    /// How much of a line's spare room lies to its left.
    float leftShare_ = 0;
};

}  // namespace platform
