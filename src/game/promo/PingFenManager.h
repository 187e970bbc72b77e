#pragma once

#include "game/Basics.h"

namespace game {

/// The state of the prompt that asks for a rating.
class PingFenManager : public Singleton<PingFenManager> {
public:
    /// The prompt comes on arrival at a place when this reads six. Nothing in the game moves it, and it is not stored.
    GAME_PROPERTY(int, ChuXianNum);
    /// The player has agreed to rate the game.
    GAME_PROPERTY(bool, IsPingFen);
};

}  // namespace game
