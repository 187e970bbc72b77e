#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Changes over time. Each reads where it starts from at the moment that it starts.

/// Shows the change on the node that runs it, at a fraction of its way: 0 at the start and exactly 1 at the end.
using Blender = std::function<void(Node& node, float progress)>;
/// The general change: `begin` is called when it starts, and gives the function that carries it out.
Action tween(float seconds, std::function<Blender(Node&)> begin);

Action delay(float seconds);
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
/// Turns the shorter way round; half a turn to a larger angle goes clockwise.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action fadeTo(float seconds, int opacity);
/// Hops to the position in that many arcs.
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
/// Moves along a cardinal spline through the points. Tension 0 is roundest, and 1 gives straight lines.
Action splineThrough(float seconds, std::vector<Vec2> points, float tension);
/// Shows the pictures on a sprite, one after the other.
Action animate(std::vector<std::string> images, float secondsEach);

// Steps that take no time.

Action call(std::function<void()> callback);
/// Calls back with the node that runs the action.
Action call(std::function<void(Node&)> callback);
Action show();
Action hide();
Action place(Vec2 position);
Action removeSelf();

// Actions made of actions.

/// One after the other; time that a step leaves over goes to the next.
Action sequence(std::vector<Action> steps);
/// All at once, until the last has finished.
Action spawn(std::vector<Action> steps);
Action repeat(Action action, int times);
Action forever(Action action);
/// Gives every change in the action that pace.
Action ease(Easing easing, Action action);

inline Action easeBackIn(Action action) { return ease(Easing::BackIn, std::move(action)); }
inline Action easeBackOut(Action action) { return ease(Easing::BackOut, std::move(action)); }
inline Action easeExpoOut(Action action) { return ease(Easing::ExpoOut, std::move(action)); }

namespace detail {
template <class... Actions>
std::vector<Action> listOf(Actions... actions) {
    std::vector<Action> list;
    (list.push_back(std::move(actions)), ...);
    return list;
}
}  // namespace detail

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(detail::listOf(std::move(first), std::move(more)...));
}

template <class... More>
Action spawn(Action first, More... more) {
    return spawn(detail::listOf(std::move(first), std::move(more)...));
}

/// Waits, then calls back.
Action after(float seconds, std::function<void()> callback);

}  // namespace engine
