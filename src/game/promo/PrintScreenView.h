#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Takes a photograph of the screen as it is made, and shows it in a frame with a button that saves it.
class PrintScreenView final : public BaseView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;

private:
    void onEnter() override;
    void onExit() override;
    void addPhoto();
    void arrangeButtons();
};

}  // namespace game
