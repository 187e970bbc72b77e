/*
 * Dims the screen under the failure dialog, and removes itself when a touch that began on "ok"
 * ends, wherever the finger is by then.
 */
#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Says that no video could be shown.
class RewardVideoFailView final : public SUIView {
public:
    void onRun() override {
        addGrayLayer();
        loadDialog("rewardvideo/videofail.csb");
    }
    bool onTouchBegan(const Touch& touch, Event&) override {
        pressFirstOf(touch, {"ok"});
        return true;
    }
    void onTouchEnded(const Touch&, Event&) override {
        if (getClickNode()) removeFromParent();
    }
};

}  // namespace game
