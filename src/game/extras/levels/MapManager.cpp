/*
 * Takes a map from closed to open to bought, in that order. Unknown ids, repeated calls and buying
 * a closed map change nothing and do not save.
 */
#include "game/extras/levels/MapManager.h"

#include "game/data/LocalManager.h"

namespace game {

void MapManager::openMap(int id) {
    MAP_TYPE* map = find(id);
    if (!map || map->open) return;
    setNewOpenMap(id);
    map->open = true;
    LocalManager::getInstance().writeLocal_Map();
}

void MapManager::openBuyMap(int id) {
    MAP_TYPE* map = find(id);
    if (!map || !map->open || map->buyOpen) return;
    map->buyOpen = true;
    LocalManager::getInstance().writeLocal_Map();
}

}  // namespace game
