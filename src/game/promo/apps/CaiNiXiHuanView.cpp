/*
 * Shows popular apps, drawn at random, in a panel, and pauses the main layer's UI node until the
 * panel has closed. `fillWhenReady` starts the filling, and each `onIconPlaced` asks the base for
 * the next slot. A released touch opens an app or the more-apps page, or closes the panel.
 */
#include "game/promo/apps/CaiNiXiHuanView.h"

#include "game/app/host/SDKManager.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/promo/apps/AppManager.h"
#include "game/promo/apps/AppView.h"

namespace game {

CaiNiXiHuanView::CaiNiXiHuanView() : PromoView({.list = kPopularApps, .pollTag = 1202, .recheckSeconds = 0.01f}) {}

void CaiNiXiHuanView::onRun() {
    game_pause(MainLayer::getInstance().getUINode());
    addGrayLayer();
    Sprite& spinner = addSpinner(loadDialog("apps/app_zhanshi_heng.csb", kLowDesignSize));
    spinner.setOpacity(kFaintOpacity);
    moveSpinner(spinner, ui("bg/kuang_root").firstChild());
    for (Node* slot : slots()) slot->setVisible(false);
    fillWhenReady();
    slideIn();
}

void CaiNiXiHuanView::onIconMissing(Node& slot, const APP_TYPE& app) {
    showName(slot, app);
    moveSpinner(ui(kSpinnerName), slot);
}

void CaiNiXiHuanView::onIconPlaced(Node& slot, const APP_TYPE& app, Sprite&, bool) {
    showName(slot, app);
    // Hidden before `addIcon`, which may show it again at the next slot.
    ui(kSpinnerName).setVisible(false);
    addIcon();
}

void CaiNiXiHuanView::setAllPaused(Node* node, bool paused) {
    if (!node) return;
    // Reaches the nodes that are there at the time of the call. Resuming also wakes those that
    // were already paused before the panel opened.
    for (Node* each : node->subtree()) each->setPaused(paused);
}

void CaiNiXiHuanView::onEnter() {
    setName(kPanelName);
    SDKManager::getInstance().hideBanner();
    PromoView::onEnter();
}

void CaiNiXiHuanView::onExit() {
    // The panel lives on the dialog layer, which is where it looks for the page and the exit dialog.
    if (!holdsView(UiLayer::getInstance(), {kPageName, kExitName})) SDKManager::getInstance().showBanner();
    PromoView::onExit();
}

bool CaiNiXiHuanView::onTouchBegan(const Touch& touch, Event&) {
    if (!touchEnabled) return false;
    if (!pressFirstAmong(touch, slots())) pressFirstOf(touch, {"bg/btn_more", "bg/btn_close"});
    return true;
}

void CaiNiXiHuanView::onTouchEnded(const Touch&, Event&) {
    if (!getClickNode()) return;
    if (getClickNode()->parent() == &ui("bg/kuang_root") && openApp(*getClickNode(), kPopularApps)) return;
    if (pressed("btn_close")) {
        // Time starts again only after the slide. `removeSelf` comes last, since it takes away the
        // view that runs the sequence.
        run(sequence(slideOut(1), call([] { game_resume(MainLayer::getInstance().getUINode()); }), removeSelf()));
    }
    if (pressed("btn_more")) runningScene().addChild(AppView::create());
}

}  // namespace game
