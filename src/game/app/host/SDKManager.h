#pragma once

#include "game/Basics.h"

namespace game {

/// The game's side of the bridge to its host.
class SDKManager : public Singleton<SDKManager> {
public:
    /// Asks the host for the device's language, and makes it the game's.
    void getLanguage();
};

}  // namespace game
