#pragma once

#include "game/app/hud/HudListView.h"

namespace game {

/// The list of achievements, where their rewards are claimed.
class ChengJiuView final : public HudListView {
public:
    void onRun() override;
    /// Builds the rows, and scrolls to the first reward that is waiting.
    void addList();

private:
    void onEnter() override;
};

}  // namespace game
