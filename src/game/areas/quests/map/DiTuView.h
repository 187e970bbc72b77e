#pragma once

#include "game/framework/lists/BgListView.h"

namespace game {

/// The world map: a scrolling town with eight places to go.
class DiTuView final : public BgListView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;

    /// Leaves the places' names in Chinese or in English.
    void addBiaoTi();
    /// Bounces the place, then goes there.
    void onSeleteScene(Node& area);

private:
    void onTap(const Touch& touch) override;
    void spreadMap();
    void bringFirstCoins();
};

}  // namespace game
