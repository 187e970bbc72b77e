#pragma once

#include "game/app/flow/ScreenManager.h"
#include "game/app/layers/UiLayer.h"
#include "play/GameTest.h"

/// No screen opens the extras, so their tests do.
class ExtrasTest : public GameTest {
protected:
    /// Starts the game, on that screen or on none.
    void start(game::CURRENTSCENE scene = game::SCENE_NONE) {
        play("set yinsi_agree true\nset xuanze_juese 1\nset xinshou 24\nstart");
        game::ScreenManager::getInstance().changeScene(scene, false);
        play("wait 1\nevents");
    }
    void restart() {
        play("wait 0.1\nstop");
        start();
    }
    template <class View, class... Arguments>
    static View& open(Arguments&&... arguments) {
        return game::UiLayer::getInstance().add<View>(std::forward<Arguments>(arguments)...);
    }
};
