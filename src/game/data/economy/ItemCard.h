#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Puts the item's list picture in the middle of a list's card as it is drawn, and its colour and styles on the
/// places of its "shuxing".
void showItemOnCard(engine::Node& card, std::string_view category, int id, int colour);

}  // namespace game
