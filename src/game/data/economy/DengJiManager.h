#pragma once

#include "game/Basics.h"

namespace game {

/// The player's level, and her experience on the way to the next.
class DengJiManager : public Singleton<DengJiManager> {
public:
    GAME_PROPERTY(int, Level);
    /// Experience, out of a hundred.
    GAME_PROPERTY(int, JingYan);

    /// Earns experience, and at most one level with it. The caller redraws the player's card.
    void addJingYan(int points);
};

}  // namespace game
