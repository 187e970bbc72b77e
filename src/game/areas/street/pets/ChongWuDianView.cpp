#include "game/areas/street/pets/ChongWuDianView.h"

#include "game/areas/street/pets/ChongWuDianIconView.h"

namespace game {

void ChongWuDianView::onRun() {
    // The room covers the window at its own size, wider than the stall's layout, and so keeps to its scale.
    Layout& room = loadBackground("sp_csb/chongwudian_bj.csb");
    ReaderManager::applyScale(room, SCALE_COVER, room.size());
    loadDialog("sp_csb/chongwudian.csb");
    addList();
}

void ChongWuDianView::addList() {
    constexpr int kPets = 4;
    Cells cards;
    for (int pet = 1; pet <= kPets; ++pet) {
        auto& card = make<ChongWuDianIconView>();
        card.setIconNum(pet);
        card.setListView(this);
        card.addIcon();
        cards.emplace_back(&card);
    }
    addIconView(std::move(cards), LIST_HORIZONTAL);
    playEndSlideStart();
}

}  // namespace game
