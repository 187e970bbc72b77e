#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Says that the stars are not enough, and shows where to win more.
class GouMaiXingXingBuGouView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event&) override;
    void onTouchEnded(const Touch&, Event&) override;
};

}  // namespace game
