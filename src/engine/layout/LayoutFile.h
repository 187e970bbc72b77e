#pragma once

#include "engine/base/Easing.h"
#include "engine/ports/Typesetter.h"

#include <optional>
#include <stdexcept>
#include <vector>

namespace engine {

/// The keyframes of one property of one node.
struct Track {
    enum class Property { X, Y, Position, Scale, ScaleX, ScaleY, Rotation, Opacity, Visible, Image };

    struct Key {
        float time = 0;
        /// A single number stands in both halves.
        Vec2 value;
        std::string image;
        /// The pace on the way to the next key.
        Easing easing = Easing::Linear;
    };

    Property property = Property::Position;
    /// At least one, in the order of time.
    std::vector<Key> keys;
};

/// One node as a layout file describes it. What the file leaves open stays as the node has it.
struct LayoutElement {
    enum class Kind { Layout, Node, Sprite, Label, Number, Bar, Particles, Skeleton, Include };

    Kind kind = Kind::Node;
    std::optional<std::string> name;
    int tag = 0;
    int z = 0;
    Vec2 position;
    std::optional<Size> size;
    std::optional<Vec2> anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    int opacity = 255;
    Color tint;
    bool visible = true;

    /// The picture, particle system, skeleton or layout that it shows; may be empty.
    std::string file;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    float percent = 100;
    std::string text;
    /// The key of its text in the text tables.
    std::string key;
    TextStyle style;
    /// The children that an include keeps; all of them when this is empty.
    std::vector<std::string> only;
    float duration = 0;
    bool autoplay = false;

    std::vector<Track> tracks;
    std::vector<LayoutElement> children;
};

/// Says what is wrong with a layout file, and in which line.
struct LayoutError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Reads the content of a layout file into its root. Anything unknown or ill-formed throws a `LayoutError`.
LayoutElement parseLayout(std::string_view content);

}  // namespace engine
