#pragma once

#include "game/app/hud/HudListView.h"
#include "game/data/favourites/ShouCangManager.h"

namespace game {

/// The list of favourites, from which they can be bought or struck.
class ShouCangView final : public HudListView {
public:
    void onRun() override;
    bool onTouchBegan(const Touch& touch, Event& event) override;
    /// Builds a cell for every two favourites.
    void addList();
    /// The favourites as they were when the list opened.
    const std::vector<SHOUCANG_TYPE>& entries() const { return entries_; }

private:
    void onClosed() override;

    std::vector<SHOUCANG_TYPE> entries_;
};

}  // namespace game
