#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Image.h"
#include "engine/ports/Port.h"

#include <string>
#include <string_view>

namespace engine {

/// Where the lines stand in their box. `Start` is the left, or the right in a script that runs from right to left.
enum class TextAlign { Start, Center, End };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are in the units of the node that shows it.
struct TextStyle {
    float fontSize = 24;
    bool bold = true;
    Color color = Color::hex(0x5B3A5E);
    /// How far the outline reaches beyond the letters.
    float outlineWidth = 0;
    Color outlineColor = kWhite;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// The room for the text, outline included; a side of 0 is as long as the text needs. Text that is too wide
    /// wraps between words, and text that still does not fit shrinks until it does.
    Size box;
    /// False keeps each line whole, so that too wide a text shrinks at once.
    bool wraps = true;
    /// A language tag such as "zh-CN", which picks fonts and letter forms.
    std::string language;
};

/// Sets text in any of the game's scripts.
class Typesetter : public Port {
public:
    /// The size of the set text: the style's box, with each side of 0 replaced by what the text needs.
    virtual Size measure(std::string_view text, const TextStyle& style) = 0;
    /// Paints the text on a transparent image of the measured size, at `density` pixels a unit.
    virtual Image paint(std::string_view text, const TextStyle& style, float density) = 0;
};

}  // namespace engine
