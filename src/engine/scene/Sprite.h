#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, placed by its middle.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5f, 0.5f}); }
    explicit Sprite(std::string_view file) : Sprite() { setImage(file); }
    explicit Sprite(TextureRef texture) : Sprite() { setTexture(std::move(texture)); }

    /// The file as it was asked for; empty when the picture did not come from one.
    const std::string& image() const { return image_; }
    /// Shows that file and takes its size. One that is missing shows nothing.
    void setImage(std::string_view file);
    const TextureRef& texture() const { return texture_; }
    /// Shows that texture and takes its size.
    void setTexture(TextureRef texture);
    /// Shows what the other sprite shows, and takes the picture's size.
    void copyPicture(const Sprite& other);
    /// Mirrors the picture inside its box; the children stay as they are.
    void setFlipped(bool x, bool y);
    void setBlend(Blend blend) { blend_ = blend; }

protected:
    void draw(Canvas& canvas, const Placement& placement) override { drawPart(canvas, placement, 1); }
    /// Draws that fraction of the picture's width, from the left. The picture is stretched to the node's size.
    void drawPart(Canvas& canvas, const Placement& placement, float fraction);

private:
    TextureRef texture_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
    std::string image_;
};

/// Decodes the pictures of every sprite under the node now, rather than a few in each of the frames that first show
/// them: for a run of frames that is about to show them all, such as a list that slides past its cells.
void preparePictures(Node& root);

}  // namespace engine
