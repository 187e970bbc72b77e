#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Tells parents where to get help.
class KeFuView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

/// The title screen's customer-service button.
class KeFuBtnView final : public BaseView {
public:
    void onRun() override { loadUI("kefu/kefu_heng_btn.csb", ALIGN_TOP_RIGHT, SCALE_FIT, kLowDesignSize); }
    bool onTouchBegan(const Touch& touch, Event&) override { return pressFirstOf(touch, {"kefu"}); }
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
