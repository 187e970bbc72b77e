#pragma once

namespace bake {

/// A part of a drawing's plane, given by its top left corner; y points down.
struct Box {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

}  // namespace bake
