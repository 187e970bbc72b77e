#include "game/app/GameApplication.h"

#include "game/Basics.h"
#include "game/app/GameMain.h"

namespace game {

bool GameApplication::onLaunch() {
    GameMain().onRun();
    return true;
}

void GameApplication::onBackground() { Engine::current().setAnimating(false); }

void GameApplication::onForeground() { Engine::current().setAnimating(true); }

}  // namespace game
