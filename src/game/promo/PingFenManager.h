#pragma once

#include "game/Basics.h"

namespace game {

/// The state of the prompt that asks for a rating.
class PingFenManager : public Singleton<PingFenManager> {
public:
    /// The counter that decides when the prompt is shown.
    GAME_PROPERTY(int, ChuXianNum);
    /// The player has agreed to rate the game.
    GAME_PROPERTY(bool, IsPingFen);
};

}  // namespace game
