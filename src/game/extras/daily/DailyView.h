#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The calendar of daily rewards, as it stands when the view is made.
class DailyView final : public BaseView {
public:
    void onRun() override;
    /// Flags the days that are claimed, and lights up the last of them.
    void initFlag();
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
