#pragma once

#include "engine/scene/Node.h"
#include "game/Basics.h"

namespace game {

// What the player's level and the detective's level have in common.

/// The experience that makes a level.
constexpr int kLevelExperience = 100;

/// Sends a spark of experience from one node of the HUD to another; nothing unless both are there.
void sendExperience(std::string_view particle, const Node* from, const Node* to);

/// Shows a level-up notice over everything for two seconds, its badge pulsing between two scales, and gives the badge.
Node& showLevelNotice(std::string_view layout, std::string_view badge, float large, float small);

}  // namespace game
