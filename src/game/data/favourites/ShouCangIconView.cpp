/*
 * Fills one cell of the favourites list and answers taps on its strike and buy buttons. Each slot
 * finds its entry in the owning list through the cell's number and the slot's tag, so both number
 * and list must be set before the cell is built.
 */
#include "game/data/favourites/ShouCangIconView.h"

#include "game/data/economy/GouMaiManager.h"
#include "game/data/economy/ItemCard.h"
#include "game/data/favourites/ShouCangView.h"
#include "game/framework/effects/EffectManager.h"

namespace game {

namespace {
constexpr Size kCellSize{190, 544};
}  // namespace

void ShouCangIconView::addIcon() {
    setAnchor({0.5f, 0.5f});
    setSize(kCellSize);
    loadUI("sp_csb/shoucang_icon.csb", ALIGN_NONE, SCALE_NONE).setPosition(kCellSize.centre());
    // Prices come first, because this step shows or hides the slots and addGouMai passes over
    // hidden ones.
    addJiaGe();
    addGouMai();
}

void ShouCangIconView::addJiaGe() {
    WuPinManager& goods = WuPinManager::getInstance();
    for (Node* slot : slots()) {
        const SHOUCANG_TYPE* entry = entryOf(*slot);
        slot->setVisible(entry != nullptr);
        if (!entry) continue;
        showItemOnCard(*slot, entry->name, entry->id, entry->yanSe);
        slot->child("jiage").firstChild<NumberLabel>().setNumber(goods.getWuPin(entry->name, entry->id).jiaGe);
    }
}

void ShouCangIconView::addGouMai() {
    for (Node* slot : slots()) {
        const SHOUCANG_TYPE* entry = entryOf(*slot);
        // A slot whose favourite was struck is hidden although its entry can still be in the list,
        // so having an entry is not enough.
        if (!entry || !slot->isVisible()) continue;
        // Sold out holds for the item in all its colours, ownership only for this one.
        const bool soldOut = WuPinManager::getInstance().getWuPin(entry->name, entry->id).shouWan;
        const bool owned = GouMaiManager::getInstance().getGouMai(entry->name, entry->id, entry->yanSe).open;
        slot->child("goumai").setVisible(!soldOut && !owned);
    }
}

void ShouCangIconView::onClick(Vec2 location) {
    for (Node* slot : slots()) {
        const SHOUCANG_TYPE* entry = entryOf(*slot);
        if (!entry) continue;
        if (Node& strike = slot->child("shanchu"); getIsClickNode(&strike, location)) {
            EffectManager::getInstance().playToFlatToInit(strike);
            ShouCangManager::getInstance().removeShouCang(entry->name, entry->id, entry->yanSe);
            slot->setVisible(false);
            list().changeList();
        } else if (Node& buy = slot->child("goumai"); getIsClickNode(&buy, location)) {
            EffectManager::getInstance().playToFlatToInit(buy);
            GouMaiManager& purchases = GouMaiManager::getInstance();
            purchases.addGouMai(entry->name, entry->id, entry->yanSe, nullptr);
            // The result of the purchase is read back from the record: if the item is still not
            // open, the button stays.
            if (purchases.getGouMai(entry->name, entry->id, entry->yanSe).open) buy.setVisible(false);
            list().changeList();
        }
    }
}

// The result of the cast is dereferenced unchecked, so the cell must belong to a ShouCangView.
ShouCangView& ShouCangIconView::list() const { return *getListView()->as<ShouCangView>(); }

const SHOUCANG_TYPE* ShouCangIconView::entryOf(const Node& slot) const {
    // Numbers and tags count from 1: cell 3, slot 2 gives (3 - 1) * 2 + 2 - 1 = 5, the sixth
    // entry. With five favourites that is past the end and the slot gets null. A negative result
    // turns into a huge unsigned one and fails the same test.
    const auto index = static_cast<std::size_t>((getIconNum() - 1) * kSlots + slot.tag() - 1);
    return index < list().entries().size() ? &list().entries()[index] : nullptr;
}

}  // namespace game
