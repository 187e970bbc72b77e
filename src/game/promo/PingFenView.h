#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Asks the player to rate the game.
class PingFenView final : public SUIView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    void onTouchEnded(const Touch& touch, Event& event) override;
};

}  // namespace game
