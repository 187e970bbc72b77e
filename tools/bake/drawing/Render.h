#pragma once

#include "bake/drawing/Box.h"
#include "engine/base/Image.h"

#include <memory>
#include <string>

namespace bake {

/// Paints a composed drawing. What lies outside its box is cut off.
class Renderer {
public:
    /// Fails if the drawing cannot be read, or has a letter that no font has.
    Renderer(const std::string& svg, const Box& box);

    /// The part `view` of the drawing's plane, stretched over that many pixels.
    engine::Image draw(const Box& view, int width, int height) const;

private:
    std::shared_ptr<void> handle_;
    Box box_;
};

}  // namespace bake
