#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The HUD's buttons for the open task and the open case.
class ZhuRenWuView final : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Shows each button only while it has something to open.
    void changeInfo();
};

}  // namespace game
