/*
 * Passes the engine's drawing on to an SDL renderer, for colours already multiplied by their
 * alpha. Surfaces come from upload or createTarget, own their textures, and are handed back to
 * setTarget and drawQuads. Target and clip are state of the SDL renderer, so they must be set
 * before the drawing they are for, and present comes last.
 */
#include "platform/sdl/SdlRenderer.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"

#include <SDL.h>

namespace platform {

using namespace engine;

namespace {

class SdlSurface final : public Surface {
public:
    explicit SdlSurface(SDL_Texture* texture) : texture_(texture) {}
    ~SdlSurface() override { SDL_DestroyTexture(texture_); }

    // The cast is unchecked, so the surface must be one made here. Null stays null: the window for
    // setTarget, plain colour for drawQuads.
    static SDL_Texture* textureOf(Surface* surface) {
        return surface ? static_cast<SdlSurface*>(surface)->texture_ : nullptr;
    }

private:
    SDL_Texture* texture_;
};

std::unique_ptr<Surface> createSurface(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) {
        logLine(format("cannot make a texture of {} x {}: {}", width, height, SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return std::make_unique<SdlSurface>(texture);
}

// The source factor is one because the colour already holds its alpha. Half-opaque red, (128, 0,
// 0, 128), over white gives red 128 + 127 = 255 and green 0 + 127 = 127. Additive keeps all that
// is behind.
SDL_BlendMode modeOf(Blend blend) {
    if (blend == Blend::Opaque) return SDL_BLENDMODE_NONE;
    const SDL_BlendFactor behind = blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, behind, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE, behind,
                                      SDL_BLENDOPERATION_ADD);
}

}  // namespace

std::unique_ptr<Surface> SdlRenderer::upload(const Image& premultiplied) {
    auto surface = createSurface(renderer_, SDL_TEXTUREACCESS_STATIC, premultiplied.width, premultiplied.height);
    if (surface) {
        SDL_UpdateTexture(SdlSurface::textureOf(surface.get()), nullptr, premultiplied.bytes.data(),
                          premultiplied.width * Image::kPixelBytes);
    }
    return surface;
}

std::unique_ptr<Surface> SdlRenderer::createTarget(int width, int height) {
    return createSurface(renderer_, SDL_TEXTUREACCESS_TARGET, width, height);
}

void SdlRenderer::setTarget(Surface* target) { SDL_SetRenderTarget(renderer_, SdlSurface::textureOf(target)); }

void SdlRenderer::setClip(const std::optional<Rect>& clip) {
    SDL_Rect pixels{};
    if (clip) {
        const auto nearest = [](float edge) { return static_cast<int>(std::lround(edge)); };
        // Edges are rounded, not sizes, so that clips sharing an edge meet without a gap: 0.4 to
        // 10.6 becomes 0 to 11, while the width of 10.2 would round to 10.
        pixels = {nearest(clip->x), nearest(clip->y), nearest(clip->right()) - nearest(clip->x),
                  nearest(clip->top()) - nearest(clip->y)};
    }
    SDL_RenderSetClipRect(renderer_, clip ? &pixels : nullptr);
}

void SdlRenderer::clear(Color color) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::drawQuads(Surface* texture, Blend blend, std::span<const Vertex> vertices) {
    static_assert(sizeof(Color) == sizeof(SDL_Color));
    const int corners = static_cast<int>(vertices.size());
    // Only quads beyond the largest batch so far are added. With 12 indices, two quads are there,
    // so a batch of 16 corners adds those starting at corners 8 and 12.
    for (int first = static_cast<int>(indices_.size()) / 6 * 4; first < corners; first += 4) {
        indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    SDL_Texture* pixels = SdlSurface::textureOf(texture);
    // SDL takes the blend mode from the texture, and from the renderer only when there is none.
    if (pixels) {
        SDL_SetTextureBlendMode(pixels, modeOf(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, modeOf(blend));
    }
    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer_, pixels, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          corners, indices_.data(), corners / 4 * 6, sizeof(int));
}

// Call it before present, which leaves the back buffer undefined. A failed read gives an empty
// image.
Image SdlRenderer::readPixels() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    Image image = Image::filled(width, height, kTransparent);
    const int pitch = width * Image::kPixelBytes;
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.bytes.data(), pitch) == 0 ? image
                                                                                                            : Image{};
}

void SdlRenderer::present() { SDL_RenderPresent(renderer_); }

}  // namespace platform
