#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Tells the player that the garden is not open yet. Any touch closes it.
class HuaYuanMeiKaiQiView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch&, Event&) override { return true; }
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
