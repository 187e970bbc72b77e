#pragma once

#include "engine/scene/Sprite.h"

#include <initializer_list>

namespace engine {

/// A sheet on which nodes are drawn once and kept. It shows them through a sprite whose anchor lies at its origin.
class RenderTexture final : public Node {
public:
    /// A transparent sheet of that many pixels.
    explicit RenderTexture(Size pixels = {}) : pixels_(pixels) {}

    /// Draws the nodes at once over what the sheet holds, each at its place in the window.
    void capture(std::initializer_list<Node*> nodes);
    /// Makes the sheet transparent again.
    void clear();
    Sprite& sprite() const { return *sprite_; }
    /// The pixels; empty before the first capture, and where nothing is ever drawn.
    const Image& image() const { return image_; }
    /// Writes the pixels as a PNG file at a full path, and tells whether that worked.
    bool printSaveToFile(const std::string& path) const;

private:
    void onCreate() override;
    void show(Image image);

    Size pixels_;
    Image image_;
    Ref<Sprite> sprite_;
};

}  // namespace engine
