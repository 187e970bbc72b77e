#include "game/data/favourites/ShouCangIconView.h"

#include "game/data/economy/Catalogue.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/data/favourites/ShouCangView.h"
#include "game/framework/effects/EffectManager.h"

namespace game {

namespace {

constexpr Size kCellSize{190, 544};
constexpr Size kBadgeSize{42, 42};

void showBadges(const Node& strip, int colour, const std::vector<int>& styles) {
    std::vector<std::string> badges;
    if (colour > 0) badges.push_back(format("sp_shangdian/yanse/yanse{}.png", colour));
    for (const int style : styles) badges.push_back(stylePicture(style));
    auto badge = badges.begin();
    for (Node* place : strip.children()) {
        place->setVisible(badge != badges.end());
        if (auto* sprite = place->as<Sprite>(); sprite && place->isVisible()) sprite->setImage(*badge++);
        place->stretchTo(kBadgeSize);
    }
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
            slot->setVisible(false);
            continue;
        }
        slot->removeChild("icon_png");
        auto& picture = slot->add<Sprite>(goods.getWuPinPng_ui(entry->name, entry->id, entry->yanSe));
        picture.setName("icon_png");
        picture.setPosition(slot->size().centre());

        const WUPIN_TYPE item = goods.getWuPin(entry->name, entry->id);
        slot->child("jiage").firstChild<NumberLabel>().setNumber(item.jiaGe);
        showBadges(slot->child("shuxing"), entry->yanSe, item.shuXing);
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
            slot->setVisible(false);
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
