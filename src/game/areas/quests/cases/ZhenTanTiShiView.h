#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Tells her that she has found a clue.
class ZhenTanTiShiView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
