#pragma once

#include "engine/ports/Renderer.h"

#include <vector>

struct SDL_Renderer;

namespace platform {

/// Draws through an SDL renderer, which outlives it and all its surfaces.
class SdlRenderer final : public engine::Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

    bool draws() const override { return true; }
    std::unique_ptr<engine::Surface> upload(const engine::Image& premultiplied) override;
    std::unique_ptr<engine::Surface> createTarget(int width, int height) override;
    void setTarget(engine::Surface* target) override;
    void setClip(const std::optional<engine::Rect>& clip) override;
    void clear(engine::Color color) override;
    void drawQuads(engine::Surface* texture, engine::Blend blend, std::span<const engine::Vertex> vertices) override;
    engine::Image readPixels() override;
    void present() override;

private:
    SDL_Renderer* renderer_;
    /// Two triangles for each quad of the largest batch so far.
    std::vector<int> indices_;
};

}  // namespace platform
