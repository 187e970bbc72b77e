#pragma once

#include "engine/base/Geometry.h"

#include <pugixml.hpp>

#include <optional>
#include <vector>

namespace bake {

/// How far a part goes to either side of its rest, all in step with one wave. As in the drawing, y points down.
struct Motion {
    float rotate = 0;
    float skew = 0;
    engine::Vec2 stretch;
    engine::Vec2 drift;
    /// The least opacity.
    float fade = 1;
    int beats = 1;
    float phase = 0;

    bool operator==(const Motion&) const = default;
    bool moves() const { return *this != Motion{.beats = beats, .phase = phase}; }
};

/// A piece of a drawing that moves as one: an element with a motion, or a run of neighbours without.
struct Part {
    std::vector<pugi::xml_node> elements;
    std::optional<engine::Vec2> pivot;
    /// The part that carries this one.
    std::optional<std::size_t> parent;
    Motion motion;
};

/// The parts that the groups' children describe, back to front.
std::vector<Part> readParts(const std::vector<pugi::xml_node>& groups);

}  // namespace bake
