#pragma once

#include "engine/base/Geometry.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A figure of pictures hung on bones, and its animations. As in its file, y points down.
struct Armature {
    /// A place within a bone. Angles are in degrees, clockwise.
    struct Placement {
        Vec2 position;
        float rotation = 0;
        /// How much further the y axis is turned than the x axis.
        float skew = 0;
        Vec2 scale{1, 1};
    };

    struct Bone {
        std::string name;
        /// Always an earlier bone.
        std::optional<std::size_t> parent;
        Placement rest;
    };

    /// Shows one region of the atlas, by its middle.
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::string region;
        Placement placement;
    };

    struct Key {
        float seconds = 0;
        Vec2 value;
        /// The handles of the Bézier curve that leads to the next key; without them the value holds.
        std::optional<std::array<Vec2, 2>> curve;
    };
    using Track = std::vector<Key>;

    /// How a bone departs from its rest.
    struct BoneTracks {
        Track shift;
        /// Rotation and skew.
        Track turn;
        Track scale;
    };

    struct Animation {
        std::string name;
        float seconds = 0;
        /// One for each bone.
        std::vector<BoneTracks> bones;
        /// One for each slot, from 0 to 1 in x.
        std::vector<Track> opacities;
    };

    /// A slot at one moment.
    struct Pose {
        /// From around the region's middle to the armature's origin, with y up on both sides.
        Transform transform;
        float opacity = 1;
    };

    std::string name;
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::vector<Animation> animations;

    /// Every slot at that time of the animation, or at rest if there is none.
    std::vector<Pose> pose(const Animation* animation, float seconds) const;
};

}  // namespace engine
