/*
 * Draws nodes into an image and shows it through a child sprite. Each capture makes a whole new
 * image that replaces the old one.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/render/Canvas.h"

namespace engine {

void RenderTexture::onCreate() {
    // The canvas takes whole pixels, so the sprite is given the same truncated size.
    pixels_ = {std::trunc(pixels_.width), std::trunc(pixels_.height)};
    setPassesColorOn(true);
    sprite_ = add<Sprite>();
    clear();
}

void RenderTexture::capture(std::initializer_list<Node*> nodes) {
    Canvas& canvas = Engine::current().canvas();
    show(canvas.capture(static_cast<int>(pixels_.width), static_cast<int>(pixels_.height), [&] {
        // The present picture goes down first, so captures add up.
        if (sprite_->texture()) canvas.draw(*sprite_->texture(), {});
        // A node applies its own transform in visit, so it is given its parent's.
        for (Node* node : nodes)
            node->visit(canvas, {node->parent() ? node->parent()->toWorldTransform() : Transform{}});
    }));
}

void RenderTexture::clear() { show({}); }

void RenderTexture::show(Image image) {
    image_ = std::move(image);
    sprite_->setTexture(image_.empty() ? nullptr : Texture::of(image_));
    // Setting the texture changed the sprite's size, to zero for an empty sheet, so it is
    // restored.
    sprite_->setSize(pixels_);
}

bool RenderTexture::printSaveToFile(const std::string& path) const {
    return !image_.empty() && assets().savePng(image_, path);
}

}  // namespace engine
