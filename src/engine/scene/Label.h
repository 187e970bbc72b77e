#pragma once

#include "engine/ports/Typesetter.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

/// A text, placed by its middle. Its size is the style's box, or what the text needs where the box leaves that open.
class Label : public Node {
public:
    explicit Label(TextStyle style = {}, std::string_view text = {});

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    /// Shows the text that the locale has for that key, now and after a change of language.
    void setKey(std::string_view key);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    /// Sets the room for the text; a side of 0 is as long as the text needs.
    void setBox(Size box);
    /// Sets the text anew in the engine's locale.
    void refresh();
    /// The tallest that a label is painted at the density that the window asks for. A taller one is painted at less,
    /// so that its picture keeps within the largest side, and looks blurred.
    static float tallestSharp();

private:
    void draw(Canvas& canvas, const Placement& placement) override;

    TextStyle style_;
    std::string key_;
    std::string text_;
    std::shared_ptr<Texture> texture_;
};

/// A label for a figure, which shrinks rather than wraps.
class NumberLabel final : public Label {
public:
    explicit NumberLabel(TextStyle style = {}, std::string_view text = {});

    void setNumber(long long number) { setText(std::to_string(number)); }
};

}  // namespace engine
