#pragma once

#include "game/areas/street/ShopStreetView.h"

namespace game {

/// The shopping street: nine shop fronts that scroll sideways.
class BuXingJieView final : public ShopStreetView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;

private:
    void onTap(const Touch& touch) override;
    void enterShop(int tag) override;
};

}  // namespace game
