#pragma once

#include <functional>

namespace game {

/// Slides all of the HUD but the player's card off the screen, to make room for the dressing panel.
void slideHudAway();
/// Slides it back, and calls `done` once the task button is in its place.
void slideHudBack(std::function<void()> done);

}  // namespace game
