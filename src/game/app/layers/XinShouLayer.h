#pragma once

#include "game/app/layers/GameLayer.h"

namespace game {

/// Holds the tutorial's popups and hints.
class XinShouLayer final : public GameLayer<XinShouLayer> {};

}  // namespace game
