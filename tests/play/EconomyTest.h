#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "game/app/flow/ScreenManager.h"
#include "play/GameTest.h"

#include <limits>

/// The first second since 1970 that an int cannot hold: 03:14:08 on 19 January 2038, in UTC.
inline constexpr std::int64_t kPastIntSeconds = std::int64_t{std::numeric_limits<int>::max()} + 1;
/// Ten years of seconds, leap days aside.
inline constexpr std::int64_t kTenYears = std::int64_t{10} * 365 * 24 * 3600;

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
