#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Welcomes a new player, who may follow the tutorial or skip it.
class XinShouKaiShiView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

/// Congratulates her at the end of the tutorial.
class XinShouJieShuView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
