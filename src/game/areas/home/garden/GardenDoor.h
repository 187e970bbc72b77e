#pragma once

namespace game {

/// Opens the garden over the screen, or tells a player below level 2 that it is not open yet.
void openGardenDoor();

}  // namespace game
