#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "game/app/flow/ScreenManager.h"
#include "play/GameTest.h"

/// A player who has finished the tutorial, on a screen that shows the HUD.
class EconomyTest : public GameTest {
protected:
    /// Carries out those `set` commands, then launches the game and goes straight to the world map.
    void resume(std::string_view stored = "") {
        play("set yinsi_agree true\nset xinshou 24\nset xuanze_juese 1");
        play(stored);
        play("start");
        // What the opening screens ask for is the matter of their own tests.
        engine::assets().takeMissing();
        game::ScreenManager::getInstance().changeScene(game::SCENE_DITU, false);
        play("wait 0.5");
    }
    void restart() {
        play("stop");
        resume();
    }
};
