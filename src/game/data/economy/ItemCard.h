#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Puts the item's picture in the middle of a list's card, and its colour and styles on the badges of its "shuxing".
void showItemOnCard(engine::Node& card, std::string_view category, int id, int colour);

}  // namespace game
