/*
 * Changes the trophy records, saves them right after a change, and opens the announcement of a
 * win.
 */
#include "game/extras/trophies/TrophyManager.h"

#include "game/app/layers/UiLayer.h"
#include "game/data/LocalManager.h"
#include "game/extras/trophies/TrophyOpenView.h"

namespace game {

void TrophyManager::openTrophy(int id) {
    TROPHY_TYPE* trophy = find(id);
    if (!trophy || trophy->open) return;
    trophy->open = true;
    // One id can wait, so a second win before the announcement replaces the first.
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

bool TrophyManager::getIsNewOpenTrophy() {
    if (getNewOpenTrophy() < 1) return false;
    // The view sets the waiting id back to 0 when it runs.
    UiLayer::getInstance().add<TrophyOpenView>();
    return true;
}

}  // namespace game
