#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Shows one moving dress.
class DragonBonesView final : public BaseView {
public:
    /// Adds the armature of that name, playing its animation that many times; for ever with -1.
    void addDragonBonesAnimate(std::string_view name, int times);
};

/// Loads the skeletons of the dresses that move, all at once when it is first asked for, and builds their views.
class DragonBonesManager : public Singleton<DragonBonesManager> {
public:
    DragonBonesManager() { addInitFire(); }

    void addInitFire();
    /// A view that plays the skeleton of that name. Of the placements it knows only the three in the middle.
    DragonBonesView& getActionNodeFromDragonBones(std::string_view name, ALIGNTYPE align = ALIGN_NONE,
                                                  SCALETYPE scale = SCALE_NONE, int times = -1);
};

}  // namespace game
