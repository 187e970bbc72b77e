#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"
#include "game/areas/street/Boutiques.h"

namespace game {

/// Scatters clues and money bags over the screens that scroll.
class DiaoLuoManager : public Singleton<DiaoLuoManager> {
public:
    /// Puts this visit's drops into a layout, between its markers "start" and "end". The screen is that boutique, or
    /// else one of the streets.
    void addDiaoLuo(Node& root, Boutique shop = Boutique::None);
};

}  // namespace game
