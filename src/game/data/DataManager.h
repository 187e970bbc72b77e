#pragma once

#include "game/Basics.h"

namespace game {

/// The choices of the running game that several areas share.
class DataManager : public Singleton<DataManager> {
public:
    /// How many popups are open.
    GAME_PROPERTY(int, SUIView_index);
};

}  // namespace game
