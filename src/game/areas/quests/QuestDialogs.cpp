#include "game/areas/quests/QuestDialogs.h"

namespace game {

void openTaskDialog() {}

void openCaseDialog() {}

void openDetectiveTitles() {}

}  // namespace game
