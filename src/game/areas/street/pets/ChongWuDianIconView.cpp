/*
 * Builds one pet's card, with the icon number choosing the picture, the price and the purchase
 * record. The buy button's opacity doubles as the ownership state: addGouMai sets it from the
 * record, and onClick reads it back to decide whether the pet can still be bought.
 */
#include "game/areas/street/pets/ChongWuDianIconView.h"

#include "game/data/economy/GouMaiManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/lists/ListView.h"

namespace game {

namespace {
constexpr std::string_view kPets = "icon_chongwu";
constexpr Size kCardSize{350, 360};
}  // namespace

void ChongWuDianIconView::addIcon() {
    setAnchor({0.5f, 0.5f});
    setSize(kCardSize);
    loadUI("sp_csb/chongwudian_icon.csb", ALIGN_NONE, SCALE_NONE).setPosition(kCardSize.centre());
    // Pets 2 and 4 get the other frame picture, so neighbouring cards differ.
    if (getIconNum() % 2 == 0) ui<Sprite>("chongwu").setImage("sp_shangdian/sp_4chongwu/xuanzekuang2.png");
    ui<Sprite>("chongwu/icon").setImage(format("ui/4/sp_dw_ui{}.png", getIconNum()));
    addJiaGe();
    addGouMai();
}

void ChongWuDianIconView::addJiaGe() {
    const int price = WuPinManager::getInstance().getWuPin(kPets, getIconNum()).jiaGe;
    ui("chongwu/jiage").firstChild<Label>().setText(std::to_string(price));
}

void ChongWuDianIconView::addGouMai() {
    Node& button = ui("chongwu/goumai");
    const bool owned = GouMaiManager::getInstance().getGouMai(kPets, getIconNum(), 0).open;
    button.removeAllChildren();
    button.setOpacity(owned ? kOwnedOpacity : kAvailableOpacity);
    if (owned) button.add<Sprite>("sp_shangdian/sp_10shoushi/gouwucheduigou.png").setPosition({70, 25});
}

void ChongWuDianIconView::onClick(Vec2 location) {
    Node& button = ui("chongwu/goumai");
    if (!getIsClickNode(&button, location) || button.opacity() != kAvailableOpacity) return;
    EffectManager::getInstance().playToFlatToInit(button);
    GouMaiManager::getInstance().addGouMai(kPets, getIconNum(), 0, &button);
    // The record is read again rather than assumed, so the tick appears only if the pet is now
    // recorded as owned.
    addGouMai();
    if (auto* shop = dynamic_cast<ListView*>(getListView())) shop->changeList();
}

}  // namespace game
