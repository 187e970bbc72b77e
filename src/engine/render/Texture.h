#pragma once

#include "engine/ports/Renderer.h"

#include <functional>
#include <vector>

namespace engine {

/// A picture that can be drawn. Its pixels are fetched when it is first drawn, and only their inked part is kept.
class Texture {
public:
    /// `size` is in units; `fetch` gives the pixels, at any density.
    Texture(Size size, std::function<Image()> fetch) : size_(size), fetch_(std::move(fetch)) {}

    /// A texture that shows the image at one pixel a unit.
    static std::shared_ptr<Texture> of(Image image);

    Size size() const { return size_; }

private:
    friend class Canvas;

    /// Hands the pixels to the renderer, unless that was done before.
    void prepare(Renderer& renderer) {
        if (fetch_) upload(renderer);
    }
    void upload(Renderer& renderer);
    /// The copy that is smoothest when a unit covers that many square pixels.
    Surface& surfaceFor(float areaOfUnit) const;

    Size size_;
    std::function<Image()> fetch_;
    /// The part that is not transparent, in units from the bottom left.
    Rect ink_;
    float density_ = 1;
    bool opaque_ = false;
    /// The inked part, then smaller copies of it, each half the size of the one before. None when nothing is inked.
    std::vector<std::unique_ptr<Surface>> levels_;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
