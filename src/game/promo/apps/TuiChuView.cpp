/*
 * Runs the exit dialog, whose slots are filled one at a time. onRun hides the slots and puts up a
 * spinner for each under the same tag; onIconPlaced finds that spinner by the tag, removes it and
 * asks for the next icon. A touch is handled in two steps: onTouchBegan notes the slot or button
 * that was hit, and onTouchEnded acts on it.
 */
#include "game/promo/apps/TuiChuView.h"

#include "engine/base/Log.h"
#include "game/app/host/SDKManager.h"
#include "game/promo/apps/AppManager.h"
#include "game/promo/apps/AppView.h"

namespace game {

namespace {
constexpr int kTouchPriority = -10;
constexpr int kMostSlots = 3;
}  // namespace

TuiChuView::TuiChuView() : PromoView({.list = kExitApps, .pollTag = 1201, .recheckSeconds = 0.1f}) {}

void TuiChuView::onRun() {
    addGrayLayer();
    // The spinners get a node of their own, because slots() returns every child of gengduo and
    // would take a spinner for a slot.
    Node& spinners = loadDialog("apps/tuichu_heng.csb", kLowDesignSize).add<Node>();
    spinners.setName("loading_node");
    spinners.setPosition(ui("gengduo").position());
    spinners.setScale(ui("gengduo").scaleX());
    for (Node* slot : slots()) {
        slot->setVisible(false);
        Sprite& spinner = addSpinner(spinners);
        spinner.setTag(slot->tag());
        moveSpinner(spinner, *slot);
    }
    traceLine(format("http tuichu_app name : {}DataManager::getInstance()->getISAPPQUEST", hasLists() ? "!!!" : ""));
    fillWhenReady();
    slideIn();
}

void TuiChuView::getHttp() {
    if (hasLists()) traceLine("http tuichu_app name AppManager::getInstance()->getIsTuiChu()");
    PromoView::getHttp();
}

void TuiChuView::onIconPlaced(Node& slot, const APP_TYPE& app, Sprite&, bool) {
    showName(slot, app);
    if (Node* spinner = ui("loading_node").findByTag(slot.tag())) spinner->removeFromParent();
    // Each placed icon asks for the next, until slotCount has reached 3.
    if (slotCount < kMostSlots) addIcon();
}

void TuiChuView::onEnter() {
    listenForTouches(kTouchPriority);
    setName(kExitName);
    SDKManager::getInstance().hideBanner();
}

void TuiChuView::onExit() {
    setName("removed_tuichu_view");
    restoreBanner();
}

bool TuiChuView::onTouchBegan(const Touch& touch, Event&) {
    if (!touchEnabled) return false;
    for (Node* slot : slots()) {
        if (!getIsClickNode(slot, touch.location) && !getIsClickNode(slot->find("wan"), touch.location)) continue;
        setClickNode(slot);
        return true;
    }
    pressFirstOf(touch, {"close", "tuichu", "more_apps"});
    return true;
}

void TuiChuView::onTouchEnded(const Touch&, Event&) {
    if (!getClickNode()) return;
    // The parent tells a slot from a button. When openApp returns false, the button checks below
    // still run.
    if (getClickNode()->parent() == &ui("gengduo") && openApp(*getClickNode(), kExitApps)) return;
    if (pressed("close")) run(sequence(slideOut(1), removeSelf()));
    if (pressed("tuichu")) SDKManager::getInstance().onExit();
    if (pressed("more_apps")) runningScene().addChild(AppView::create());
}

}  // namespace game
