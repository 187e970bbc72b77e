#include "game/data/favourites/ShouCangIconView.h"

#include "game/data/economy/GouMaiManager.h"
#include "game/data/economy/ItemCard.h"
#include "game/data/favourites/ShouCangView.h"
#include "game/framework/effects/EffectManager.h"

namespace game {

namespace {

/// Four columns fill the list's well from side to side.
constexpr Size kCellSize{210, 544};

/// A slot without a favourite shows only the place that waits for one.
void leaveEmpty(const Node& slot) {
    for (Node* part : slot.children()) part->setVisible(part->name() == "kong");
}

}  // namespace

void ShouCangIconView::addIcon() {
    setAnchor({0.5f, 0.5f});
    setSize(kCellSize);
    loadUI("sp_csb/shoucang_icon.csb", ALIGN_NONE, SCALE_NONE).setPosition(kCellSize.centre());
    addJiaGe();
    addGouMai();
}

void ShouCangIconView::addJiaGe() {
    WuPinManager& goods = WuPinManager::getInstance();
    for (Node* slot : slots()) {
        const SHOUCANG_TYPE* entry = entryOf(*slot);
        if (!entry) {
            leaveEmpty(*slot);
            continue;
        }
        showItemOnCard(*slot, entry->name, entry->id, entry->yanSe);
        slot->child("jiage").firstChild<NumberLabel>().setNumber(goods.getWuPin(entry->name, entry->id).jiaGe);
    }
}

void ShouCangIconView::addGouMai() {
    for (Node* slot : slots()) {
        const SHOUCANG_TYPE* entry = entryOf(*slot);
        if (!entry) continue;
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
            leaveEmpty(*slot);
        } else if (Node& buy = slot->child("goumai"); getIsClickNode(&buy, location)) {
            EffectManager::getInstance().playToFlatToInit(buy);
            GouMaiManager::getInstance().addGouMai(entry->name, entry->id, entry->yanSe, nullptr);
            addGouMai();
        }
    }
}

const SHOUCANG_TYPE* ShouCangIconView::entryOf(const Node& slot) const {
    const auto* list = getListView() ? getListView()->as<ShouCangView>() : nullptr;
    const auto index = static_cast<std::size_t>((getIconNum() - 1) * kSlots + slot.tag() - 1);
    return list && index < list->entries().size() ? &list->entries()[index] : nullptr;
}

}  // namespace game
