#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The title screen's button for rating the game.
class RateUsView final : public BaseView {
public:
    void onRun() override;
    /// Makes the button pulse.
    void addAction();
    bool onTouchBegan(const Touch& touch, Event&) override { return pressFirstOf(touch, {"common"}); }
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
