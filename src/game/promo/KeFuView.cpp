/*
 * Opens and closes a dialog: the corner button's release puts a KeFuView on the UI layer, and a
 * press on the dialog's close node takes it away again.
 */
#include "game/promo/KeFuView.h"

#include "game/app/layers/UiLayer.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

void KeFuView::onRun() {
    addGrayLayer();
    loadDialog("kefu/kefu_heng.csb", kLowDesignSize);
}

bool KeFuView::onTouchBegan(const Touch& touch, Event&) {
    pressFirstOf(touch, {"close"});
    // Claimed even on a miss, which onTouchEnded then ignores.
    return true;
}

void KeFuView::onTouchEnded(const Touch&, Event&) {
    if (!getClickNode()) return;
    SoundManager::getInstance().playClickToolDouDou();
    removeSUINode(*this);
}

void KeFuBtnView::onTouchEnded(const Touch&, Event&) {
    if (!getClickNode()) return;
    SoundManager::getInstance().playClickToolDouDou();
    UiLayer::getInstance().addSUINode(make<KeFuView>());
}

}  // namespace game
