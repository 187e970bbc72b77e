#pragma once

#include "engine/widgets/GridNode.h"
#include "game/Basics.h"

namespace game {

/// The curtain behind which one screen gives way to the next. No touch gets through it.
class LoadingView final : public GridNode {
public:
    /// Dissolves the curtain, and removes it.
    void onClear();
    bool onTouchBegan(const Touch&, Event&) override { return true; }

private:
    void onEnter() override;
};

}  // namespace game
