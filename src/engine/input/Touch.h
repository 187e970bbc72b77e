#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// Where a finger is in its touch: going down, moving, lifted, or taken away by the system.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// The keys that the game is told about.
enum class Key { Back, Other };

/// One finger. Its points are in the world.
struct Touch {
    int id = 0;
    Vec2 location;
    /// Where the finger was at the event before.
    Vec2 previous;
    /// Where it went down.
    Vec2 start;
};

/// What goes with one touch or key to every listener.
struct Event {
    /// A listener sets this to keep the event from those after it.
    bool stopped = false;
};

}  // namespace engine
