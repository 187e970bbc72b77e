#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Image.h"
#include "engine/ports/Port.h"

#include <memory>
#include <optional>
#include <span>

namespace engine {

/// How a premultiplied colour meets what is already there.
enum class Blend { Normal, Additive, Opaque };

/// A corner of a quad: where it lies (in pixels from the top left of the target), its premultiplied colour, and its
/// place in the texture (0 to 1 from the top left).
struct Vertex {
    Vec2 position;
    Color color;
    Vec2 uv;
};

/// Pixels that the renderer keeps for drawing.
class Surface : public Port {};

/// Draws textured quads into the window or into a surface. All of its pixels are premultiplied.
class Renderer : public Port {
public:
    /// False when nothing is ever shown, so that the engine need not decode pictures or build quads.
    virtual bool draws() const = 0;
    /// Takes the pixels over; none when that fails.
    virtual std::unique_ptr<Surface> upload(const Image& premultiplied) = 0;
    /// A transparent surface that can be drawn into; none when that fails.
    virtual std::unique_ptr<Surface> createTarget(int width, int height) = 0;
    /// Sends the drawing to `target`, or to the window when there is none.
    virtual void setTarget(Surface* target) = 0;
    /// Limits the drawing to a rectangle, measured like a vertex.
    virtual void setClip(const std::optional<Rect>& clip) = 0;
    virtual void clear(Color color) = 0;
    /// Draws one quad for every four vertices, which go round it. Without a texture the quads are plain colour.
    virtual void drawQuads(Surface* texture, Blend blend, std::span<const Vertex> vertices) = 0;
    /// The pixels of the current target.
    virtual Image readPixels() = 0;
    /// Shows the finished frame.
    virtual void present() = 0;
};

}  // namespace engine
