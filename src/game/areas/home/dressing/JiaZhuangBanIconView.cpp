/*
 * Draws one cell of the dressing panel's list and hands taps on it back to the panel. A cell keeps
 * no items itself: it turns its number and a slot's tag into an index and asks the panel for the
 * item each time. The number and the list view must therefore be set before addIcon runs.
 */
#include "game/areas/home/dressing/JiaZhuangBanIconView.h"

#include "game/areas/home/dressing/JiaZhuangBanView.h"
#include "game/areas/home/dressing/Wearing.h"
#include "game/data/economy/ItemCard.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {
/// A pair of cards with room beside them, which the panel's list shows at 0.85 of this size.
constexpr Size kCellSize{150, 380};
}  // namespace

void JiaZhuangBanIconView::addIcon() {
    setAnchor({0.5f, 0.5f});
    setSize(kCellSize);
    loadUI("sp_csb/jia_zhuangban_icon.csb", ALIGN_NONE, SCALE_NONE).setPosition(kCellSize.centre());
    addPng();
}

void JiaZhuangBanIconView::addPng() {
    for (Node* slot : slots()) {
        // Cell 3 and slot tag 2 give (3 - 1) * 2 + 2 - 1 = 5, which is past the end of a list of
        // five, so that slot is hidden.
        const GOUMAI_TYPE* item = panel().itemAt(indexOf(*slot));
        slot->setVisible(item != nullptr);
        if (item) showItemOnCard(*slot, item->name, item->id, item->yanSe);
    }
}

void JiaZhuangBanIconView::showTicks() {
    for (Node* slot : slots()) {
        // The old tick goes first, because this runs again after every choice.
        slot->removeChild("duigou");
        const GOUMAI_TYPE* item = panel().itemAt(indexOf(*slot));
        if (item && isInUse(*item)) EffectManager::getInstance().addDuiGou(*slot);
    }
}

void JiaZhuangBanIconView::onClick(Vec2 location) {
    XinShouManager& tutorial = XinShouManager::getInstance();
    for (Node* slot : slots()) {
        if (!getIsClickNode(slot, location)) continue;
        // While the tutorial runs, only a cell's first slot answers, and only at kStepWearItem.
        if (tutorial.isRunning() && !(tutorial.isAt(kStepWearItem) && slot == slots().front())) continue;
        tutorial.advanceFrom(kStepWearItem, &panel().ui("close"));
        choose(*slot);
    }
}

JiaZhuangBanView& JiaZhuangBanIconView::panel() const { return *getListView()->as<JiaZhuangBanView>(); }

void JiaZhuangBanIconView::choose(Node& slot) {
    EffectManager::getInstance().playToFlatToInit(slot);
    panel().addZhuangBan(indexOf(slot));
    // Every cell is ticked anew, since putting one item on can take off others.
    panel().addListDuiGou();
}

}  // namespace game
