#include "game/areas/home/garden/GardenDoor.h"

namespace game {

void openGardenDoor() {}

}  // namespace game
