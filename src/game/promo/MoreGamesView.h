#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// The title screen's more-games button, which opens the more-apps page.
class MoreGamesView : public BaseView {
public:
    void onRun() override;
    /// Starts the changing picture in the button's window, and the sparkle that runs round it.
    void addAction();
    bool onTouchBegan(const Touch& touch, Event&) override { return pressFirstOf(touch, {"moregames"}); }
    void onTouchEnded(const Touch& touch, Event& event) override;

private:
    /// Slides the button in after a moment, and then lets three apps pop out of it.
    void addEntrance();
};

/// The settings bar's smaller more-games button.
class MoreGamesBtnView final : public MoreGamesView {
public:
    void onRun() override;
    /// The button has no words, so there is nothing to change.
    void changeLanguage() {}
};

}  // namespace game
