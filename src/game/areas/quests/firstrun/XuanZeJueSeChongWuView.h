#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Offers a new player her first pet, for nothing.
class XuanZeJueSeChongWuView final : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Chooses that pet, and moves the tick to it.
    void addChongWu(int pet);

private:
    void beginGame();

    int pet_ = 1;
};

}  // namespace game
