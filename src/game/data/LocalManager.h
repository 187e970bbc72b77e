#pragma once

#include "game/Basics.h"

namespace game {

/// The one door to the stored values: loads them all at the start, and saves one area at a time.
class LocalManager : public Singleton<LocalManager> {
public:
    void readLocal();

    void writeLocal_Language();
    void writeLocal_Sound();
};

}  // namespace game
