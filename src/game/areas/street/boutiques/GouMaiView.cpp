/*
 * Runs the popup for one rack item: its styles, its colours, and the buttons to buy it or keep it
 * as a favourite. addWuPin stores the item's key, fills the layout and chooses the first colour;
 * each choice of colour passes through addInfo, which refreshes both buttons and has the shop's
 * model try the item on. The buttons' opacity doubles as state: showState writes it, and
 * onTouchBegan reads it to decide which buttons take a touch. A touch that meets no part closes
 * the popup, except during the tutorial.
 */
#include "game/areas/street/boutiques/GouMaiView.h"

#include "game/areas/street/boutiques/BuXingJieGouMaiView.h"
#include "game/data/economy/Catalogue.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/data/favourites/ShouCangManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {

constexpr float kSwatchScale = 0.5f;
/// Past this share of the window's width a popup opens to the left of its item, by `kShiftLeft` layout units.
constexpr float kRightShare = 2.0f / 3;
constexpr float kShiftLeft = 200;

/// Shows the group's first places with the pictures of those numbers, and hides the rest.
void showEach(const Node& group, const std::vector<int>& numbers, std::string (*picture)(int)) {
    // A place's tag counts from 1. With numbers {4, 7}, tag 1 shows picture 4, tag 2 shows picture
    // 7 and tag 3 is hidden. Checking the tag first keeps the index below within the list.
    for (Node* place : group.children()) {
        place->setVisible(place->tag() >= 1 && place->tag() <= std::ssize(numbers));
        if (auto* sprite = place->as<Sprite>(); sprite && place->isVisible())
            sprite->setImage(picture(numbers[place->tag() - 1]));
    }
}

void showState(Sprite& button, std::string_view name, bool done) {
    button.setImage(format("sp_sy_ui/sp_gouwuanniu/{}_{}.png", name, done ? 2 : 1));
    // Not only for looks: onTouchBegan compares this value with kAvailableOpacity, so changing it
    // elsewhere would change what can be pressed.
    button.setOpacity(done ? kOwnedOpacity : kAvailableOpacity);
}

}  // namespace

void GouMaiView::onRun() {
    loadUI("sp_csb/goumai.csb", ALIGN_NONE, SCALE_FIT);
    // Starts with every place hidden; addWuPin has to come later, or this would hide what it has
    // shown.
    for (const std::string_view group : {"shuxing", "yanse"}) {
        for (Node* place : ui(group).children()) place->setVisible(false);
    }
    run(after(0.5f, [this] { XinShouManager::getInstance().advanceFrom(kStepPickItem, &ui("goumai")); }));
}

void GouMaiView::addWuPin(std::string_view category, int id) {
    category_ = category;
    id_ = id;
    const WUPIN_TYPE row = WuPinManager::getInstance().getWuPin(category_, id_);
    // Sold-out goods can still be tried on and kept, but the button to buy them is gone.
    ui("goumai").setVisible(!row.shouWan);
    // The layout opens to the item's right; near the window's right edge it opens to its left instead.
    if (position().x > kRightShare * windowSize().width) {
        // In a window 960 wide the limit is x = 640, so an item at 700 has each part moved 200 to
        // the left. The parts move and the popup's own position stays.
        for (Node* part : getUINode()->children()) part->setX(part->position().x - kShiftLeft);
    }
    showEach(ui("shuxing"), row.shuXing, stylePicture);
    showEach(ui("yanse"), row.yanSe, swatchPicture);
    // Also makes the model try the item on as soon as the popup opens.
    chooseColour(1);
}

void GouMaiView::chooseColour(int position) {
    const std::vector<int> colours = WuPinManager::getInstance().getWuPin(category_, id_).yanSe;
    colourPosition_ = position;
    // The position counts from 1 and is not the colour's number. With colours {5, 9}, position 2
    // gives colour_ 9, which buying and keeping use, while the model's picture goes by the 2. An
    // item without colours gets colour_ 0 at position 1.
    colour_ = position <= std::ssize(colours) ? colours[position - 1] : 0;
    addInfo(true);
}

void GouMaiView::addInfo(bool tryOn) {
    showState(ui<Sprite>("goumai"), "gouwuche", GouMaiManager::getInstance().getGouMai(category_, id_, colour_).open);
    showState(ui<Sprite>("shoucang"), "shoucang",
              ShouCangManager::getInstance().getShouCang(category_, id_, colour_).shouCang);
    // The try-on is skipped when the parent is no boutique. Buying and keeping pass false, so the
    // buttons are refreshed without dressing her again.
    if (auto* shop = parent() ? parent()->as<BuXingJieGouMaiView>() : nullptr; shop && tryOn) {
        shop->addZhuangBan(category_, id_, colourPosition_);
    }
}

bool GouMaiView::onTouchBegan(const Touch& touch, Event&) {
    if (XinShouManager& guide = XinShouManager::getInstance(); guide.isRunning()) {
        // While the tutorial runs, the swatches are out of reach and a touch elsewhere does not
        // close the popup.
        setClickNode(guide.admit(touch, {{kStepBuyItem, &ui("goumai")}, {kStepAddFavourite, &ui("shoucang")}}));
        return getClickNode() != nullptr;
    }
    // An owned or kept button takes no touch; the swatches and the frame always do.
    std::vector<Node*> parts = ui("yanse").children();
    for (Node* button : {&ui("shoucang"), &ui("goumai")}) {
        // Each button goes in at the front, so the order becomes buy, favourite, swatches and,
        // last, the frame. The frame must stay last, or it would take touches meant for the parts
        // on it.
        if (button->opacity() == kAvailableOpacity) parts.insert(parts.begin(), button);
    }
    parts.push_back(&ui("kuang_6"));
    if (!pressFirstAmong(touch, parts)) close();
    return getClickNode() != nullptr;
}

void GouMaiView::onTouchEnded(const Touch&, Event&) {
    Node* button = getClickNode();
    // A press on the frame has done its work by keeping the popup open.
    if (!button || pressed("kuang_6")) return;
    if (button->parent() == &ui("yanse")) {
        EffectManager::getInstance().playToFlatToInit(*button, kSwatchScale, kSwatchScale);
        SoundManager::getInstance().playClickToolDouDou();
        // A swatch's tag is its position in the list of colours, just what chooseColour expects.
        return chooseColour(button->tag());
    }
    EffectManager::getInstance().playToFlatToInit(*button);
    if (pressed("goumai")) {
        GouMaiManager::getInstance().addGouMai(category_, id_, colour_, &ui("goumai"));
        // Reads the state back from the manager, so the button shows what came of the purchase.
        addInfo(false);
        leadOnFromBuying();
    } else {
        ShouCangManager::getInstance().addShouCang(category_, id_, colour_);
        addInfo(false);
        XinShouManager::getInstance().advanceFrom(kStepAddFavourite);
    }
}

void GouMaiView::leadOnFromBuying() {
    XinShouManager& guide = XinShouManager::getInstance();
    if (!guide.isAt(kStepBuyItem)) return;
    // The dress is hers now, so a restart goes on from the way home.
    guide.setXinShouIndex(kStepGoHome);
    // Set second, so that this session still passes through the favourite step; addStep then gives
    // that step its button.
    guide.setXinShouIndex(kStepAddFavourite);
    guide.addStep(&ui("shoucang"));
}

void GouMaiView::close() {
    clearEvent(true);
    getUINode()->stopAllActions();
    // The popup is removed only once it has shrunk to nothing, half a second later.
    getUINode()->run(sequence(easeBackIn(scaleTo(0.5f, 0)), call([this] { removeFromParent(); })));
}

}  // namespace game
