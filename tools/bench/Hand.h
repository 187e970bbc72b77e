#pragma once

#include "engine/Engine.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// A point at those fractions of a node's box, or of the window when no node is named. The node is a selector as
/// playtest takes it; of the nodes that it names and that are shown in the window, each stroke takes the next in turn.
struct Place {
    std::string node;
    engine::Vec2 at{0.5f, 0.5f};
};

/// A tap on one place, or a drag along several; then the finger rests.
struct Stroke {
    std::vector<Place> path;
    double restSeconds = 0.5;
};

/// What a child's finger does on a screen, again and again.
using Hand = std::vector<Stroke>;

/// One touch event.
struct TouchEvent {
    engine::TouchPhase phase;
    engine::Vec2 point;
};

/// Plays a hand, one touch a frame at most. Finding the places is not the game's work, so `next` is best called outside
/// what is timed.
class Finger {
public:
    explicit Finger(Hand hand) : hand_(std::move(hand)) {}

    /// This frame's touch, if there is one.
    std::optional<TouchEvent> next();
    /// The nodes of places that were looked for and never found in the window.
    std::vector<std::string> neverFound() const;

private:
    void plan(const Stroke& stroke);
    std::optional<engine::Vec2> find(const Place& place);

    Hand hand_;
    std::size_t strokes_ = 0;
    std::deque<std::optional<TouchEvent>> frames_;
    /// Each node that was looked for, and whether it was ever found.
    std::map<std::string, bool> found_;
};

}  // namespace bench
