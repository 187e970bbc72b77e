#include "game/extras/trophies/TrophyManager.h"

#include "game/data/LocalManager.h"

namespace game {

void TrophyManager::openTrophy(int id) {
    TROPHY_TYPE* trophy = find(id);
    if (!trophy || trophy->open) return;
    trophy->open = true;
    setNewOpenTrophy(id);
    LocalManager::getInstance().writeLocal_Trophy();
}

void TrophyManager::changeTrophyPosition(int id, int x, int y) {
    TROPHY_TYPE* trophy = find(id);
    if (!trophy) return;
    trophy->x = x;
    trophy->y = y;
    LocalManager::getInstance().writeLocal_Trophy();
}

}  // namespace game
