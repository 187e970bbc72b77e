#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace game {

/// Shows the open task's styles in `groups`, whose children are rows of badges, each tagged with its length. Those
/// styles that `isMet` get a tick.
void showTaskStyles(engine::Node& groups, const std::function<bool(int style)>& isMet = {});

}  // namespace game
