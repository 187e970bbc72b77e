#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The HUD's main bar.
class ZhuUIView final : public BaseView {
public:
    /// Has the achievements' badge blink while a reward is waiting.
    void addChengJiuAction() {}
    /// Takes the glow off the buttons.
    void clearClickEffect() {}
};

}  // namespace game
