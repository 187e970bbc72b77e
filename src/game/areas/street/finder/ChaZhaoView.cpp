/*
 * Lists one badge per style and fills a fixed set of frames with the shops that sell the chosen
 * one. A badge's click goes back to the view through its list pointer and redraws the frames. Each
 * filled frame carries its shop's key as its node name, and a vacant one has an empty name. The
 * touch handlers use that name to tell which frames can be pressed and, on release, which shop to
 * open.
 */
#include "game/areas/street/finder/ChaZhaoView.h"

#include "game/app/hud/ZhuUIView.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/areas/street/Shops.h"
#include "game/data/economy/Catalogue.h"
#include "game/data/economy/WuPinManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/guide/XinShouManager.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kStyles = 20;
/// The action tag of the wait for the chosen shop.
constexpr int kLeavingTag = 1;
/// A frame holds a shop's plate on a raised card; one that no shop takes lies flat and pale.
constexpr std::string_view kCard = "street/finder_card.png";
constexpr std::string_view kVacant = "street/finder_vacant.png";

/// The shops that sell the style, in the catalogue's order.
std::vector<const Shop*> shopsSelling(int style) {
    std::vector<const Shop*> shops;
    for (const WUPIN_TYPE& item : WuPinManager::getInstance()) {
        // An item can carry several styles, and one match is enough.
        if (std::ranges::count(item.shuXing, style) == 0) continue;
        const auto shop = std::ranges::find(kShops, item.shop, &Shop::key);
        // Pointers into kShops are compared by address, so a shop with many matching items is
        // listed once. An item whose shop key is not in kShops is passed over.
        if (shop != kShops.end() && std::ranges::count(shops, &*shop) == 0) shops.push_back(&*shop);
    }
    return shops;
}

}  // namespace

void ChaZhaoView::onRun() {
    addGrayLayer();
    loadDialog("sp_csb/chazhao.csb");
    addList();
    addMingZi(1);
    if (!XinShouManager::getInstance().isAt(kStepOpenFinder)) return;
    run(sequence(delay(0.5f), call([this] {
                     XinShouManager::getInstance().advanceFrom(kStepOpenFinder, ui("kuang").children().front());
                 })));
}

void ChaZhaoView::addList() {
    Cells badges;
    for (int style = 1; style <= kStyles; ++style) {
        auto& badge = make<ChaZhaoIconView>();
        badge.setIconNum(style);
        badge.setListView(this);
        // The chosen style glows, so that she sees whose shops are shown.
        badge.setIsClickFlag(ListIconView::kGlowMark);
        badge.addFile(stylePicture(style));
        badges.emplace_back(&badge);
    }
    addIconView(std::move(badges), LIST_VERTICAL);
    // onRun fills the frames for style 1, so the first badge has to start out marked to agree with
    // them.
    cells().front()->onClickEffect(true);
    playEndSlideStart();
}

void ChaZhaoView::addMingZi(int style) {
    const std::vector<const Shop*> shops = shopsSelling(style);
    // Shops and frames are walked together. With three shops and five frames, the first three
    // frames get plates and the last two turn vacant; shops beyond the last frame are not shown.
    auto next = shops.begin();
    for (Node* frame : ui("kuang").children()) {
        frame->removeAllChildren();
        // Without this, a frame that falls vacant would keep the key of the previous style's shop
        // and could still be pressed.
        frame->setName("");
        auto* card = frame->as<Sprite>();
        if (card) card->setImage(next == shops.end() ? kVacant : kCard);
        if (next == shops.end()) continue;
        const Shop& shop = **next++;
        frame->addChild(make<Sprite>(platePicture(shop.plate))).setPosition(frame->size().centre());
        frame->setName(std::string(shop.key));
    }
}

bool ChaZhaoView::onTouchBegan(const Touch& touch, Event& event) {
    // A touch that got through now could open a popup on the screen that the shop is about to hide.
    if (hasAction(kLeavingTag)) {
        setClickNode(nullptr);
        return true;
    }
    XinShouManager& guide = XinShouManager::getInstance();
    if (guide.isRunning()) {
        setClickNode(guide.admit(touch, {{kStepPickShop, ui("kuang").children().front()}}));
        return true;
    }
    std::vector<Node*> buttons{&ui("close")};
    for (Node* frame : ui("kuang").children()) {
        if (!frame->name().empty()) buttons.push_back(frame);
    }
    // The close button and the filled frames come before the list, which gets the touch when none
    // of them takes it.
    if (!pressFirstAmong(touch, buttons)) ListView::onTouchBegan(touch, event);
    return true;
}

void ChaZhaoView::onTouchMoved(const Touch& touch, Event& event) {
    // onTouchBegan keeps touches from the list while the guide runs, so their moves and ends are
    // withheld as well.
    if (!XinShouManager::getInstance().isRunning()) ListView::onTouchMoved(touch, event);
}

void ChaZhaoView::onTouchEnded(const Touch& touch, Event& event) {
    if (!XinShouManager::getInstance().isRunning()) ListView::onTouchEnded(touch, event);
    if (!answerPress()) return;
    if (!pressed("close")) return goToShop(getClickNode()->name());
    XinXiLayer::bar().clearClickEffect();
    UiLayer::getInstance().removeSUI(*this);
}

void ChaZhaoView::goToShop(std::string_view shopKey) {
    const auto shop = std::ranges::find(kShops, shopKey, &Shop::key);
    // A key that matches no shop, such as the empty name of a vacant frame, starts no transition.
    if (shop == kShops.end()) return;
    EffectManager::getInstance().addZhuanChang();
    // The tag lets onTouchBegan notice the wait and refuse new presses until the shop opens. The
    // plate is copied into the callback, which runs after this function has returned.
    run(sequence(delay(kShopOpeningSeconds), call([this, plate = shop->plate] {
                     openShop(plate);
                     removeFromParent();
                 })),
        kLeavingTag);
}

void ChaZhaoIconView::onClick(Vec2) {
    EffectManager::getInstance().playToFlatToInit(*this);
    getListView()->as<ChaZhaoView>()->addMingZi(getIconNum());
}

}  // namespace game
