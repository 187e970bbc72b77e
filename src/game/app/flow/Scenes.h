#pragma once

#include "game/app/flow/ScreenManager.h"

namespace game {

/// Makes the view of that screen; none for a number that names no screen.
Node* makeSceneView(CURRENTSCENE scene);

/// Starts what runs for the rest of the game, on the first arrival at the title screen.
void startCycles();

}  // namespace game
