#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Shows the detective's titles: those that her rank has earned, and those still locked.
class ZhenTanTouXiangView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Shows each title earned or locked, in the player's language.
    void addTouXian();

private:
    void showTitles(Node& group, bool earned);
};

}  // namespace game
