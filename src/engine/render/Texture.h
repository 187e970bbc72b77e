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
    /// Fetches the pixels now and hands them to the renderer, rather than when the texture is first drawn; nothing for
    /// a renderer that never draws, or when that was done before.
    void prepareAhead(Renderer& renderer) {
        if (renderer.draws()) prepare(renderer);
    }

    Size size() const { return size_; }

private:
    friend class Canvas;

    /// Hands the pixels to the renderer, unless that was done before.
    void prepare(Renderer& renderer) {
        if (fetch_) upload(renderer);
    }
    void upload(Renderer& renderer);
    /// The copy that is smoothest when a unit covers that many square pixels.
    Surface& surfaceFor(float areaOfUnit) const {
        // Filtering blends two by two pixels, so a copy stays smooth down to about half its size.
        constexpr float kMostPixelsBlended = 4.7f;
        std::size_t level = 0;
        for (float pixels = density_ * density_; level + 1 < levels_.size(); pixels /= 4, ++level) {
            if (pixels <= kMostPixelsBlended * areaOfUnit) break;
        }
        return *levels_[level];
    }
    /// Where a point of the texture's units lies in its inked part, from 0 to 1 and from the top left. It never
    /// strays outside, even by rounding, or the renderer would refuse the whole batch.
    Vec2 inkPlaceOf(Vec2 point) const;

    /// The inked part as a drawing of the whole texture shows it, with the places of its lower left and upper right
    /// corners in the ink. Most drawings are of the whole, so it is worked out once.
    struct Whole {
        Rect shown;
        Vec2 low;
        Vec2 high;
    };

    Size size_;
    std::function<Image()> fetch_;
    /// The part that is not transparent, in units from the bottom left.
    Rect ink_;
    Whole whole_;
    float density_ = 1;
    bool opaque_ = false;
    /// The inked part, then smaller copies of it, each half the size of the one before. None when nothing is inked.
    std::vector<std::unique_ptr<Surface>> levels_;
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
