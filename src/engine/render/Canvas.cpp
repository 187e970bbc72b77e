#include "engine/render/Canvas.h"

#include <algorithm>

namespace engine {

namespace {
/// Where a point of a texture's units lies in its inked part, from 0 to 1 and from the top left. It must not
/// stray outside even by rounding, or the renderer refuses the whole batch.
Vec2 uvOf(const Rect& ink, Vec2 point) {
    return {std::clamp((point.x - ink.x) / ink.width, 0.0f, 1.0f),
            std::clamp((ink.top() - point.y) / ink.height, 0.0f, 1.0f)};
}
}  // namespace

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
    setClip(Rect::of(size));
    renderer_.clear(ground);
    scene();
    flush();
}

void Canvas::draw(Texture& texture, const Rect& part, const Paint& paint) {
    texture.prepare(renderer_);
    const Rect& ink = texture.ink_;
    const Rect shown = ink.intersection(part);
    const Transform& map = paint.transform;
    if (texture.levels_.empty() || shown.width <= 0 || shown.height <= 0) return;
    if (!map.bounds(shown).intersects(clip_)) return;

    const bool covers = texture.opaque_ && paint.color.a == 255 && paint.blend == Blend::Normal;
    use(&texture.surfaceFor(std::abs(map.a * map.d - map.b * map.c)), covers ? Blend::Opaque : paint.blend);
    const Color color = paint.color.premultiplied();
    const Vec2 low = uvOf(ink, shown.origin());
    const Vec2 high = uvOf(ink, {shown.right(), shown.top()});
    add({vertex(map.apply({shown.x, shown.top()}), color, {low.x, high.y}),
         vertex(map.apply({shown.right(), shown.top()}), color, high),
         vertex(map.apply({shown.right(), shown.y}), color, {high.x, low.y}),
         vertex(map.apply(shown.origin()), color, low)});
}

void Canvas::drawQuad(Texture* texture, const std::array<Corner, 4>& corners, Blend blend) {
    if (texture) texture->prepare(renderer_);
    if (texture && texture->levels_.empty()) return;
    use(texture ? texture->levels_.front().get() : nullptr, blend);
    std::array<Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 uv = texture ? uvOf(texture->ink_, corners[i].inTexture) : Vec2{};
        quad[i] = vertex(corners[i].position, corners[i].color.premultiplied(), uv);
    }
    add(quad);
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
    if (!vertices_.empty()) renderer_.drawQuads(surface_, blend_, vertices_);
    vertices_.clear();
}

}  // namespace engine
