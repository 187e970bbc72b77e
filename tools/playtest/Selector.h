#pragma once

#include "engine/scene/Node.h"

namespace playtest {

/// The node's class, without its namespace.
std::string classOf(const engine::Node& node);

/// The nodes below `root` that a selector such as "RenWuView/gouwu" or "goumai/icon_xie_xie#3" names, in drawing order.
/// Each step is a class, a name or "*", with "#TAG" if wanted, and may lie at any depth below the step before.
std::vector<engine::Node*> selectAll(engine::Node& root, std::string_view selector);

/// The topmost of those that is shown; none when there is none.
engine::Node* selectShown(engine::Node& root, std::string_view selector);

}  // namespace playtest
