/*
 * Lists earrings and necklaces in cells of two and draws the chosen ones on a close-up of the
 * girl. One running number covers both kinds, 1 to 8 for earrings and 9 to 17 for necklaces, and a
 * slot's category and id are worked out from it. A click on an unowned jewel's buy button asks to
 * buy it. A click on an owned jewel stores its id in DataManager, from which the view then
 * redraws.
 */
#include "game/areas/street/salons/BuXingJieShouShiView.h"

#include "game/areas/street/Shops.h"
#include "game/data/DataManager.h"
#include "game/data/economy/Catalogue.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/data/economy/WuPinManager.h"
#include "game/framework/effects/ParManager.h"

namespace game {

namespace {

constexpr int kEarrings = 8;
constexpr int kJewels = 17;
// The division rounds up: 17 jewels need (17 + 1) / 2 = 9 cells, the last of them half filled.
constexpr int kCells = (kJewels + 1) / 2;

}  // namespace

void BuXingJieShouShiView::onRun() {
    loadBackground("sp_csb/buxingjie_shoushi_bj.csb");
    loadDialog("sp_csb/buxingjie_shoushi.csb");
    const int girl = DataManager::getInstance().chosenGirl();
    ui<Sprite>("girl/shenti").setImage(format("sp_zhuangban/sp8/sp_st{}.png", girl));
    ui<Sprite>("girl/face").setImage(format("sp_zhuangban/sp8/sp_face{}.png", girl));
    addList();
    // The stored jewels are drawn on opening without the particles that mark a new choice.
    addErHuan(false);
    addXiangLian(false);
}

void BuXingJieShouShiView::addList() {
    Cells pairs;
    for (int number = 1; number <= kCells; ++number) {
        auto& cell = make<BuXingJieShouShiIconView>();
        cell.setIconNum(number);
        cell.setListView(this);
        cell.addIcon();
        pairs.emplace_back(&cell);
    }
    addIconView(std::move(pairs), LIST_HORIZONTAL);
    playEndSlideStart();
}

void BuXingJieShouShiView::addErHuan(bool effect) {
    // The id comes from DataManager, so a new choice must be stored there before this is called.
    const Node& earrings = drawJewel("erhuan", DataManager::getInstance().getZhuangBanErHuan());
    if (effect) ParManager::getInstance().addHuanZhuang_ErHuanParticle(earrings);
}

void BuXingJieShouShiView::addXiangLian(bool effect) {
    const Node& necklace = drawJewel("xianglian", DataManager::getInstance().getZhuangBanXiangLian());
    if (effect) ParManager::getInstance().addHuanZhuangParticle(necklace, false);
}

Node& BuXingJieShouShiView::drawJewel(std::string_view kind, int id) {
    remarkOnTryingOn();
    auto& jewel = ui("girl").child<Sprite>(kind);
    // The kind names both the sprite under the girl and the picture: "erhuan" with id 3 gives
    // sp_zhuangban/sp10/sp_erhuan3.png.
    jewel.setImage(format("sp_zhuangban/sp10/sp_{}{}.png", kind, id));
    return jewel;
}

void BuXingJieShouShiIconView::addIcon() {
    loadCell("sp_csb/buxingjie_shoushi_icon.csb", {243, 527});
    addPng();
    addJiaGe();
    addShuXing();
    addGouMai();
}

void BuXingJieShouShiIconView::addPng() {
    // In cell 9 a slot with tag 2 has the number 2 + 18 - 2 = 18, which is past the last jewel, so
    // it is hidden.
    for (Node* slot : ui("zhuangban").children()) slot->setVisible(numberOf(*slot) <= kJewels);
    for (Node* slot : filledSlots()) {
        slot->child<Sprite>("icon").setImage(
            format("ui/10/sp_{}_ui{}.png", isNecklace(*slot) ? "xianglian" : "erhuan", getWuPinID(*slot)));
    }
}

void BuXingJieShouShiIconView::addJiaGe() {
    for (Node* slot : filledSlots()) {
        showPrice(slot->child<Node>("jiege"),
                  WuPinManager::getInstance().getWuPin(getWuPinName(*slot), getWuPinID(*slot)).jiaGe);
    }
}

void BuXingJieShouShiIconView::addShuXing() {
    for (Node* slot : filledSlots()) {
        const WUPIN_TYPE item = WuPinManager::getInstance().getWuPin(getWuPinName(*slot), getWuPinID(*slot));
        // A jewel without a style keeps the layout's own picture; one with several shows the
        // first.
        if (item.shuXing.empty()) continue;
        slot->child<Sprite>("shuxing").setImage(stylePicture(item.shuXing.front()));
    }
}

void BuXingJieShouShiIconView::addGouMai() {
    for (Node* slot : filledSlots()) {
        const bool owned = GouMaiManager::getInstance().getGouMai(getWuPinName(*slot), getWuPinID(*slot), 0).open;
        Node& buy = slot->child<Node>("goumai");
        // This runs again after a purchase, so the old tick is removed before a new one is added.
        buy.removeAllChildren();
        // The whole slot takes the opacity, not just the button, and onClick reads ownership back
        // from it.
        slot->setOpacity(owned ? kOwnedOpacity : kAvailableOpacity);
        if (owned) addTick(buy, {47, 25});
    }
}

void BuXingJieShouShiIconView::onClick(Vec2 location) {
    auto& shop = *getListView()->as<BuXingJieShouShiView>();
    for (Node* slot : filledSlots()) {
        const int id = getWuPinID(*slot);
        if (slot->opacity() == kAvailableOpacity) {
            // Until a jewel is owned, only its buy button reacts; a touch elsewhere on the slot
            // moves on to the next slot.
            if (!getIsClickNode(slot->find("goumai"), location)) continue;
            GouMaiManager::getInstance().addGouMai(getWuPinName(*slot), id, 0, nullptr);
            addGouMai();
            return shop.changeList();
        }
        if (!getIsClickNode(slot, location)) continue;
        if (isNecklace(*slot)) {
            DataManager::getInstance().setZhuangBanXiangLian(id);
            return shop.addXiangLian(true);
        }
        DataManager::getInstance().setZhuangBanErHuan(id);
        return shop.addErHuan(true);
    }
}

std::string BuXingJieShouShiIconView::getWuPinName(const Node& slot) const {
    return isNecklace(slot) ? "icon_shoushi_xianglian" : "icon_shoushi_erhuan";
}

int BuXingJieShouShiIconView::getWuPinID(const Node& slot) const {
    // Necklaces count from 1 again in their own category: number 9 becomes id 1, and number 17
    // becomes id 9.
    return numberOf(slot) - (isNecklace(slot) ? kEarrings : 0);
}

bool BuXingJieShouShiIconView::isNecklace(const Node& slot) const { return numberOf(slot) > kEarrings; }

// Leaves out the slot past the last jewel, so that no price, style or ownership is looked up for
// an item outside the list.
std::vector<Node*> BuXingJieShouShiIconView::filledSlots() const {
    std::vector<Node*> slots;
    for (Node* slot : ui("zhuangban").children()) {
        if (numberOf(*slot) <= kJewels) slots.push_back(slot);
    }
    return slots;
}

}  // namespace game
