#pragma once

#include "engine/base/Geometry.h"

#include <cmath>

namespace engine {

/// Where a finger is in its touch: going down, moving, lifted, or taken away by the system.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The keys that the game is told about.
enum class Key { Back, Other };

/// On a screen that scrolls, a finger that has moved no further than this many points along either axis has tapped.
constexpr float kTapSlop = 20;

/// One finger. Its points are in the world.
struct Touch {
    int id = 0;
    Vec2 location;
    /// Where the finger was at the event before.
    Vec2 previous;
    /// Where it went down.
    Vec2 start;

    /// Whether the finger is no further than `slop` points from where it went down along each axis: 20 taps, 20.5
    /// does not.
    bool isTap(float slop = kTapSlop) const {
        return std::abs(location.x - start.x) <= slop && std::abs(location.y - start.y) <= slop;
    }
    /// The same, with each distance first cut down to whole points: 20.9 counts as 20.
    bool isTapInWholePoints(int slop) const {
        const auto whole = [](float distance) { return std::trunc(std::abs(distance)); };
        const auto most = static_cast<float>(slop);
        return whole(location.x - start.x) <= most && whole(location.y - start.y) <= most;
    }
};

/// What goes with one touch or key to every listener.
struct Event {
    /// A listener sets this to keep the event from those after it.
    bool stopped = false;
};

}  // namespace engine
