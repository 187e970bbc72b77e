#pragma once

#include "game/app/layers/GameLayer.h"

namespace game {

/// Holds the five views of the HUD.
class XinXiLayer final : public GameLayer<XinXiLayer> {};

}  // namespace game
