#pragma once

#include "game/framework/views/BaseView.h"

namespace game {

/// Announces the trophy that was won last, and keeps every touch from the screen while it does.
class TrophyOpenView final : public BaseView {
public:
    void onRun() override;
    /// Pops the new trophy up, and hides the others.
    void onJiangBei();
    bool onTouchBegan(const Touch&, Event&) override { return true; }
};

}  // namespace game
