/*
 * Shows a texture stretched and mirrored to the node's box. Every change of picture goes through
 * setTexture, which resets the size and forgets the file name, so callers that know the name store
 * it afterwards.
 */
#include "engine/scene/Sprite.h"

#include "engine/Engine.h"
#include "engine/assets/TextureCache.h"
#include "engine/render/Canvas.h"

namespace engine {

void Sprite::setImage(std::string_view file) {
    std::string name(file);
    setTexture(name.empty() ? nullptr : textures().get(name));
    image_ = std::move(name);
}

void Sprite::setTexture(TextureRef texture) {
    texture_ = std::move(texture);
    image_.clear();
    setSize(texture_ ? texture_->size() : Size{});
}

void Sprite::copyPicture(const Sprite& other) {
    // The name is copied first, as the other sprite may be this one and setTexture clears it.
    std::string name = other.image_;
    setTexture(other.texture_);
    image_ = std::move(name);
    setFlipped(other.flippedX_, other.flippedY_);
}

void Sprite::setFlipped(bool x, bool y) {
    flippedX_ = x;
    flippedY_ = y;
}

void Sprite::drawPart(Canvas& canvas, const Placement& placement, float fraction) {
    if (!texture_) return;
    const Size picture = texture_->size();
    Paint paint{placement.transform, placement.color, blend_};
    if (flippedX_ || flippedY_ || picture != size()) {
        // Maps picture pixels to the box. A picture 50 wide in a box 100 wide, flipped in x, gets
        // origin 100 and stretch -2, so pixel 0 lands at 100 and pixel 50 at 0.
        const Vec2 origin = size().at({flippedX_ ? 1.0f : 0.0f, flippedY_ ? 1.0f : 0.0f});
        const Vec2 stretch = size().at({1 / picture.width, 1 / picture.height});
        paint.transform = paint.transform * Transform{flippedX_ ? -stretch.x : stretch.x, 0,        0,
                                                      flippedY_ ? -stretch.y : stretch.y, origin.x, origin.y};
    }
    canvas.draw(*texture_, {0, 0, picture.width * fraction, picture.height}, paint);
}

void preparePictures(Node& root) {
    Renderer& renderer = Engine::current().ports().renderer;
    // The subtree includes the root and hidden nodes, so their pictures are prepared too.
    for (Node* node : root.subtree()) {
        if (const auto* sprite = node->as<Sprite>(); sprite && sprite->texture())
            sprite->texture()->prepareAhead(renderer);
    }
}

}  // namespace engine
