/*
 * Opens the favourites dialog, takes a copy of the current favourites and lays them out in cells
 * of two. While the tutorial runs, it decides which touches count, and opening and closing the
 * dialog each move it on from one step.
 */
#include "game/data/favourites/ShouCangView.h"

#include "game/data/favourites/ShouCangIconView.h"
#include "game/framework/guide/XinShouManager.h"

#include <algorithm>

namespace game {

void ShouCangView::onRun() {
    addGrayLayer();
    Node& layout = loadDialog("sp_csb/shoucang.csb");
    addList();
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (!tutorial.isAt(kStepOpenFavourites)) return;
    layout.run(after(0.5f, [this, &tutorial] { tutorial.advanceFrom(kStepOpenFavourites, &ui("close")); }));
}

void ShouCangView::addList() {
    entries_.clear();
    // These are copies, so clearing a flag in the manager does not shift the entries under the
    // cells, which find theirs by index.
    std::ranges::copy_if(ShouCangManager::getInstance(), std::back_inserter(entries_), &SHOUCANG_TYPE::shouCang);
    Cells pairs;
    // Rounds up: five favourites need (5 + 2 - 1) / 2 = 3 columns, and none need 0.
    const std::size_t columns = (entries_.size() + ShouCangIconView::kSlots - 1) / ShouCangIconView::kSlots;
    while (pairs.size() < columns) {
        auto& cell = make<ShouCangIconView>();
        pairs.emplace_back(cell);
        // The cell is already in the vector, so the first one gets number 1. Number and list must
        // both be set before addIcon, which looks up entries through them.
        cell.setIconNum(static_cast<int>(pairs.size()));
        cell.setListView(this);
        cell.addIcon();
    }
    ui("empty").setVisible(entries_.empty());
    addIconView(std::move(pairs), LIST_HORIZONTAL);
    playEndSlideStart();
}

bool ShouCangView::onTouchBegan(const Touch& touch, Event& event) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    if (!tutorial.isRunning()) return HudListView::onTouchBegan(touch, event);
    setClickNode(tutorial.admit(touch, {{kStepCloseFavourites, &ui("close")}}));
    return true;
}

void ShouCangView::onClosed() { XinShouManager::getInstance().advanceFrom(kStepCloseFavourites); }

}  // namespace game
