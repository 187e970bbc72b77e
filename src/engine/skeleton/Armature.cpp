/*
 * Works out where a figure's slots lie at one moment of an animation. pose() goes through the
 * bones once, parents first, and gives each a joint from its rest placement and what its tracks
 * say at that time. The slots then hang their placements on the finished joints. Nothing is kept
 * between calls, so times can be asked for in any order.
 */
#include "engine/skeleton/Armature.h"

#include <algorithm>

namespace engine {
namespace {

/// The height of an easing curve at `progress` along its x axis.
float eased(const std::array<Vec2, 2>& handles, float progress) {
    const auto pointAt = [&](float t) {
        const float rest = 1 - t;
        return handles[0] * (3 * rest * rest * t) + handles[1] * (3 * rest * t * t) + Vec2{1, 1} * (t * t * t);
    };
    float t = 0;
    // Sixteen halvings close in on the t whose x is `progress`, which needs an x that rises with
    // t. Handles at (0, 0) and (1, 1) make x equal y, so they give back about `progress` itself.
    for (float step = 0.5f; step > 1e-5f; step /= 2) {
        if (pointAt(t + step).x <= progress) t += step;
    }
    return pointAt(t).y;
}

Vec2 valueAt(const Armature::Track& track, float seconds, Vec2 fallback) {
    const auto next = std::ranges::upper_bound(track, seconds, {}, &Armature::Key::seconds);
    if (next == track.begin()) return fallback;
    // `next` is the first key later than `seconds`. Of several keys at one time the last therefore
    // counts, and the division below never meets a gap of zero.
    const Armature::Key& key = next[-1];
    if (next == track.end() || !key.curve) return key.value;
    return mix(key.value, next->value, eased(*key.curve, (seconds - key.seconds) / (next->seconds - key.seconds)));
}

Armature::Placement moved(Armature::Placement rest, const Armature::BoneTracks& tracks, float seconds) {
    const Vec2 turn = valueAt(tracks.turn, seconds, {}), scale = valueAt(tracks.scale, seconds, {1, 1});
    return {rest.position + valueAt(tracks.shift, seconds, {}),
            rest.rotation + turn.x,
            rest.skew + turn.y,
            {rest.scale.x * scale.x, rest.scale.y * scale.y}};
}

/// This is where y turns to point up.
Transform transformOf(const Armature::Placement& placement) {
    const auto& [position, rotation, skew, scale] = placement;
    const float across = radians(rotation), upright = radians(rotation + skew);
    return {scale.x * std::cos(across),
            -scale.x * std::sin(across),
            scale.y * std::sin(upright),
            scale.y * std::cos(upright),
            position.x,
            -position.y};
}

}  // namespace

std::vector<Armature::Pose> Armature::pose(const Animation* animation, float seconds) const {
    std::vector<Transform> joints;
    joints.reserve(bones.size());
    for (const Bone& bone : bones) {
        const Transform own =
            transformOf(animation ? moved(bone.rest, animation->bones[joints.size()], seconds) : bone.rest);
        // A parent stands earlier in `bones`, so its joint is already there.
        joints.push_back(bone.parent ? joints[*bone.parent] * own : own);
    }
    std::vector<Pose> poses;
    poses.reserve(slots.size());
    for (const Slot& slot : slots) {
        // An empty track means fully opaque. The clamp below is for curves that overshoot.
        const float opacity = animation ? valueAt(animation->opacities[poses.size()], seconds, {1, 0}).x : 1;
        poses.push_back({joints[slot.bone] * transformOf(slot.placement), std::clamp(opacity, 0.f, 1.f)});
    }
    return poses;
}

}  // namespace engine
