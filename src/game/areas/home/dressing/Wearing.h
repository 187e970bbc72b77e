#pragma once

#include "game/data/economy/GouMaiManager.h"

namespace game {

class JiaView;

/// Whether the girl wears the item, or the room holds it, in that very colour.
bool isInUse(const GOUMAI_TYPE& item);
/// Takes off whatever the item cannot go with, whether the item goes on or comes off, then puts it on or into the
/// room. One that is in use is taken away, unless it can only be swapped for another. The home is redrawn.
void wearOrTakeOff(const GOUMAI_TYPE& item, JiaView& home);

}  // namespace game
