#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The player's card on the HUD: her girl, her level and her rank as a detective.
class ZhuXinXiView final : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Shows all of it anew.
    void changeInfo();
};

}  // namespace game
