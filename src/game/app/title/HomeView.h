#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The title screen.
class HomeView final : public BaseView {
public:
    void onRun() override;
    /// Writes the title in from the left, then pops the start button up.
    void addStartAction();
    /// Keeps the title and the start button moving.
    void addAction();
    /// Leaves, after a flourish, for the town or for the choice of a girl.
    void onStart();

    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
