#include "game/areas/quests/ZhenTanManager.h"

#include "game/data/LocalManager.h"
#include "game/data/Saturated.h"

namespace game {

void ZhenTanManager::addDaoJu() {
    setCurrentShuLiang(saturatedSum(getCurrentShuLiang(), 1));
    LocalManager::getInstance().writeLocal_ZhenTanRenWu();
}

}  // namespace game
