#pragma once

#include "bake/skeleton/Atlas.h"
#include "bake/skeleton/Part.h"

namespace bake {

/// A baked skeleton, ready to be written down. Points are in the drawing's plane.
struct SkeletonFiles {
    std::string name;
    std::vector<Part> parts;
    /// One region for each part.
    Atlas atlas;
    /// The top left corner of the pictures that the regions were cut from.
    engine::Vec2 corner;
    engine::Vec2 origin;
    float seconds = 0;

    /// The content of NAME_ske.json: a bone and a slot for each part, and the animation.
    std::string skeletonJson() const;
    /// The content of NAME_tex.json.
    std::string atlasJson() const;
};

}  // namespace bake
