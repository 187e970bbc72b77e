#pragma once

namespace game {

/// Sets up the one scene in which the whole game lives.
class GameMain {
public:
    void onRun();
};

}  // namespace game
