#pragma once

namespace game {

/// Answers a tap on the home's garden door: opens the garden, or below level 2 says that it is not open yet.
void openGardenDoor();

}  // namespace game
