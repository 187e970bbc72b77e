#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The button that leaves the spa for the world map.
class SpaTuiChuView : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
