#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// A girl's card, where the player confirms her. Her age and star sign are there to play with, and are not kept.
class XuanZeJueSeXinXiView final : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

    /// Shows that girl's portrait.
    void addJueSe(int character);
    /// Shows the age.
    void addAge();
    /// Shows the star sign.
    void addXingZuo();

private:
    void growBy(int years);
    void turnSignBy(int steps);
    void confirm();

    int character_ = 0;
    int sign_ = 1;
    int age_ = 16;
};

}  // namespace game
