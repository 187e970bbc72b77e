#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Says that the girl is at work, and counts down to the end of her shift.
class GongZuoZhongView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event&) override;
    void onTouchEnded(const Touch&, Event&) override;
    /// Shows the time that is left.
    void addTime();
};

}  // namespace game
