/*
 * Turns drawings in world units, whose y runs up, into batches of quads for the renderer, whose y
 * runs down. Quads gather in one buffer for as long as surface, blend and clip stay the same; a
 * change of any of them first sends what has gathered. `paint` frames every scene: it sets size
 * and clip before the drawing and flushes after it.
 */
#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {

void Canvas::paintWindow(Size size, const std::function<void()>& scene) {
    if (renderer_.draws()) paint(size, kBlack, scene);
}

Image Canvas::capture(int width, int height, const std::function<void()>& scene) {
    const std::unique_ptr<Surface> sheet = renderer_.draws() ? renderer_.createTarget(width, height) : nullptr;
    if (!sheet) return {};
    renderer_.setTarget(sheet.get());
    paint({static_cast<float>(width), static_cast<float>(height)}, kTransparent, scene);
    Image image = renderer_.readPixels();
    renderer_.setTarget(nullptr);
    image.unpremultiply();
    return image;
}

void Canvas::paint(Size size, Color ground, const std::function<void()>& scene) {
    size_ = size;
    // Needs the new `size_`, which it uses both to flip the rectangle and to tell that nothing is
    // cut off.
    setClip(Rect::of(size));
    renderer_.clear(ground);
    scene();
    flush();
}

void Canvas::draw(Texture& texture, const Rect& part, const Paint& paint) {
    texture.prepare(renderer_);
    if (texture.levels_.empty()) return;
    const Rect& ink = texture.ink_;
    const bool whole = part.x <= ink.x && part.y <= ink.y && part.right() >= ink.right() && part.top() >= ink.top();
    // With ink from x 10 to 50 and a part from 0 to 30, 10 to 30 is shown, and its right edge lies
    // at (30 - 10) / 40 = 0.5 in the ink.
    const Rect shown = whole ? texture.whole_.shown : ink.intersection(part);
    const Transform& map = paint.transform;
    if (shown.width <= 0 || shown.height <= 0 || !map.bounds(shown).intersects(clip_)) return;

    const bool covers = texture.opaque_ && paint.color.a == 255 && paint.blend == Blend::Normal;
    // The determinant is the area that one square unit covers in the world, negative when
    // mirrored. `use` must come before `newQuad`, as it may send the batch, which would otherwise
    // take this quad along under the old surface.
    use(&texture.surfaceFor(std::abs(map.a * map.d - map.b * map.c)), covers ? Blend::Opaque : paint.blend);
    const Color color = paint.color.premultiplied();
    const Vec2 low = whole ? texture.whole_.low : texture.inkPlaceOf(shown.origin());
    const Vec2 high = whole ? texture.whole_.high : texture.inkPlaceOf({shown.right(), shown.top()});
    Vertex* quad = newQuad();
    quad[0] = vertex(map.apply({shown.x, shown.top()}), color, {low.x, high.y});
    quad[1] = vertex(map.apply({shown.right(), shown.top()}), color, high);
    quad[2] = vertex(map.apply({shown.right(), shown.y}), color, {high.x, low.y});
    quad[3] = vertex(map.apply(shown.origin()), color, low);
}

// Unlike `draw`, this takes the largest copy and doesn't test against the clip.
void Canvas::drawQuad(Texture* texture, const std::array<Corner, 4>& corners, Blend blend) {
    if (texture) texture->prepare(renderer_);
    if (texture && texture->levels_.empty()) return;
    use(texture ? texture->levels_.front().get() : nullptr, blend);
    Vertex* quad = newQuad();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 uv = texture ? texture->inkPlaceOf(corners[i].inTexture) : Vec2{};
        quad[i] = vertex(corners[i].position, corners[i].color.premultiplied(), uv);
    }
}

void Canvas::clipped(const Rect& area, const std::function<void()>& content) {
    const Rect outer = clip_;
    const Rect inner = outer.intersection(area);
    if (inner.width <= 0 || inner.height <= 0) return;
    setClip(inner);
    content();
    setClip(outer);
}

void Canvas::setClip(const Rect& area) {
    flush();
    clip_ = area;
    // In a world 768 high, an area from y 100 to 300 starts 768 - 300 = 468 below the top.
    const Rect fromTop{area.x, size_.height - area.top(), area.width, area.height};
    renderer_.setClip(area == Rect::of(size_) ? std::nullopt : std::optional(fromTop));
}

void Canvas::use(Surface* surface, Blend blend) {
    if (surface == surface_ && blend == blend_) return;
    flush();
    surface_ = surface;
    blend_ = blend;
}

void Canvas::flush() {
    if (used_ > 0) renderer_.drawQuads(surface_, blend_, std::span(vertices_.data(), used_));
    used_ = 0;
}

}  // namespace engine
