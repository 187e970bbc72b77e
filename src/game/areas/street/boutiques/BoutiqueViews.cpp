// What the boutiques' tables cannot say.

#include "game/areas/street/boutiques/BoutiqueViews.h"

#include "game/framework/guide/XinShouManager.h"

namespace game {

using namespace boutiques;

void BuXingJieLangManView::onRun() {
    build(kRomanticPlan, make<BuXingJieLangManJueSeView>());
    // Only a visit that the finder's step of the tutorial led here points out the first dress.
    if (!XinShouManager::getInstance().isAt(kStepPickShop)) return;
    // The target is the same first child of the rack that onTouchBegan admits at kStepPickItem, so
    // the two must stay in step.
    run(after(0.5f, [this] { XinShouManager::getInstance().advanceFrom(kStepPickShop, &ui("goumai").firstChild()); }));
}

void BuXingJieYunDongView::dress(const Fitting& fitting, int item, int colour) {
    if (fitting.category == kCap.category) return addMaoZi(item);
    if (fitting.category == kBall.category) return addQiu(item);
    tryOn(fitting, item, colour);
}

void BuXingJieYunDongView::addMaoZi(int item) {
    tryOn(kCap, item);
    // All caps share one node, so the position is set anew each time; otherwise item 1's place
    // would stay for the next cap.
    girl().child(kCap.node).setPosition(item == 1 ? Vec2{501, 686} : Vec2{512, 690});
}

// The ball takes nothing from its Fitting but the category.
void BuXingJieYunDongView::addQiu(int item) { showBall(girl(), item, true); }

void BuXingJieWuHuiView::dress(const Fitting& fitting, int item, int colour) {
    fitting.category == kBag.category ? addBao(item) : tryOn(fitting, item, colour);
}

void BuXingJieWuHuiView::addBao(int item) {
    // At most one of the two bag nodes shows: the clutch hides the ordinary bag, and another bag
    // hides the clutch before tryOn shows its own node.
    girl().child("shoubao").setVisible(item == kClutchBag);
    item == kClutchBag ? girl().child(kBag.node).setVisible(false) : tryOn(kBag, item);
}

void BuXingJieSheChiPinView::dress(const Fitting& fitting, int item, int) {
    // Whatever is not a dress counts as shoes, since the plan has just these two categories.
    fitting.category == kLuxuryDress.category ? addLianYiQun(item) : addXie();
}

void BuXingJieSheChiPinView::addLianYiQun(int item) {
    tryOn(kLuxuryDress, item);
    // Set on each dress, so the extra layer goes away again when she changes from the one with the
    // mantle to another.
    girl().child("lianyiqun_hou").setVisible(item == kDressWithMantle);
}

}  // namespace game
