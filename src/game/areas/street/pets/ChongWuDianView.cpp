/*
 * Loads the pet shop's background and dialog, then fills a horizontal list with one card per pet.
 */
#include "game/areas/street/pets/ChongWuDianView.h"

#include "game/areas/street/pets/ChongWuDianIconView.h"

namespace game {

void ChongWuDianView::onRun() {
    loadBackground("sp_csb/chongwudian_bj.csb");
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
        // The card picks its pictures and price by its number, so setIconNum has to come first.
        card.addIcon();
        cards.emplace_back(&card);
    }
    addIconView(std::move(cards), LIST_HORIZONTAL);
    playEndSlideStart();
}

}  // namespace game
