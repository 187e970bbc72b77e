#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The bag with a new game's first coins, which shines for a moment and then flies into the counter.
class XuanZeJueSeJinBiView final : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch&, Event&) override { return true; }

    /// Plays the gift from start to end.
    void addAction();

private:
    void flyToCounter();
};

}  // namespace game
