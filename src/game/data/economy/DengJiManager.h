#pragma once

#include "game/Basics.h"

namespace game {

/// The player's level, and her experience on the way to the next.
class DengJiManager final : public Singleton<DengJiManager> {
public:
    VIRTUAL_PROPERTY(int, Level);
    /// Experience, out of a hundred.
    VIRTUAL_PROPERTY(int, JingYan);

    /// Earns experience, and at most one level with it. The caller redraws the player's card.
    void addJingYan(int points);
};

}  // namespace game
