#pragma once

#include "game/data/economy/GouMaiManager.h"

namespace game {

/// What she owns of one of the dressing panel's twenty types of item, category by category.
std::vector<GOUMAI_TYPE> ownedOfType(int type);
/// What she owns in that style, in the catalogue's order; an item whose styles name it twice, twice.
std::vector<GOUMAI_TYPE> ownedInStyle(int style);

}  // namespace game
