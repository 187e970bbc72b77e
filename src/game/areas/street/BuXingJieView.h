#pragma once

#include "game/framework/lists/BgListView.h"

namespace game {

/// The shopping street: nine shop fronts that scroll sideways.
class BuXingJieView final : public BgListView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    /// Opens the shop of that entrance behind the black curtain.
    void onSeleteScene(Node& step);

private:
    void onTap(const Touch& touch) override;
};

}  // namespace game
