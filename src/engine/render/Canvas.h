#pragma once

#include "engine/render/Texture.h"

#include <algorithm>
#include <array>

namespace engine {

/// How a texture is laid on: mapped from its own units into the world, in a colour that is not premultiplied.
struct Paint {
    Transform transform;
    Color color;
    Blend blend = Blend::Normal;
};

/// A corner of a free quad: a point of the world, its colour, and its place in the texture's units.
struct Corner {
    Vec2 position;
    Color color;
    Vec2 inTexture;
};

/// What nodes draw on. It drops what is out of sight and gathers the rest into as few renderer calls as it can.
class Canvas {
public:
    explicit Canvas(Renderer& renderer) : renderer_(renderer) {}

    /// Clears the window and has `scene` draw into it.
    void paintWindow(Size size, const std::function<void()>& scene);
    /// Has `scene` draw on a transparent sheet that lies over the bottom left of the world, and gives its pixels.
    Image capture(int width, int height, const std::function<void()>& scene);

    void draw(Texture& texture, const Paint& paint) { draw(texture, Rect::of(texture.size()), paint); }
    /// Draws a part of the texture, in the place where it lies when the whole is drawn.
    void draw(Texture& texture, const Rect& part, const Paint& paint);
    /// Draws a quad whose corners go round it. Without a texture it is plain colour.
    void drawQuad(Texture* texture, const std::array<Corner, 4>& corners, Blend blend = Blend::Normal);
    /// Lets only what `content` draws inside that rectangle of the world through.
    void clipped(const Rect& area, const std::function<void()>& content);

private:
    void paint(Size size, Color ground, const std::function<void()>& scene);
    void setClip(const Rect& area);
    void use(Surface* surface, Blend blend);
    /// A corner at that point of the world, in the renderer's terms.
    Vertex vertex(Vec2 world, Color premultiplied, Vec2 uv) const {
        return {{world.x, size_.height - world.y}, premultiplied, uv};
    }
    /// Room for the four corners of one more quad at the end of the batch, which go round it.
    Vertex* newQuad() {
        if (used_ + 4 > vertices_.size()) vertices_.resize(std::max<std::size_t>(kFirstBatch, 2 * vertices_.size()));
        used_ += 4;
        return &vertices_[used_ - 4];
    }
    void flush();

    Renderer& renderer_;
    Size size_;
    Rect clip_;
    Surface* surface_ = nullptr;
    Blend blend_ = Blend::Normal;
    static constexpr std::size_t kFirstBatch = 1024;
    /// The batch: its first `used_` corners, in a buffer that only grows, so that a quad is written where it stays.
    std::vector<Vertex> vertices_;
    std::size_t used_ = 0;
};

}  // namespace engine
