/*
 * Runs the tutorial's opening and closing dialogs. A press is noted when the touch begins and
 * acted on when it ends; then `popShut` shrinks the dialog and removes the view. The welcome
 * dialog sets the steps at once, but shows the next hint only after it has shrunk.
 */
#include "game/framework/guide/XinShouPopups.h"

#include "game/framework/guide/XinShouManager.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

namespace {

void popOpen(Node& layout, std::string_view key) {
    layout.child<Label>("info").setText(LanguageManager::getInstance().getInfo(key));
    // The target scale is read before it is set to 0 below; in the other order the dialog would
    // grow from 0 to 0.
    layout.run(easeBackOut(scaleTo(0.5f, layout.scaleX())));
    layout.setScale(0);
}

void popShut(BaseView& popup, float seconds, std::function<void()> done = {}) {
    popup.clearEvent(true);
    // An opening that is still running would work on the same scale.
    popup.getUINode()->stopAllActions();
    popup.getUINode()->run(
        sequence(easeBackIn(scaleTo(seconds, 0)), call(std::move(done)), call([&popup] { popup.removeFromParent(); })));
}

}  // namespace

void XinShouKaiShiView::onRun() {
    addGrayLayer();
    Node& layout = loadDialog("sp_csb/xinshou_kaishi.csb");
    translate(layout, {{"tiaoguo", "ui/xinshou/tiaoguo_e.png"}, {"jixu", "ui/xinshou/jixue_e.png"}});
    popOpen(layout, "1");
}

bool XinShouKaiShiView::onTouchBegan(const Touch& touch, Event&) {
    pressFirstOf(touch, {"jixu", "tiaoguo"});
    return true;
}

void XinShouKaiShiView::onTouchEnded(const Touch&, Event&) {
    if (!getClickNode()) return;
    XinShouManager& guide = XinShouManager::getInstance();
    if (pressed("jixu")) {
        guide.setXinShouIndex(kStepOpenTask);
    } else {
        // The garden opens later, and is explained even to those who skip.
        guide.setBingjilingXinShouIndex(kIceCreamDone);
        guide.setHanbaoXinShouIndex(kBurgerDone);
        // Comes last because reaching this checkpoint stores all four tutorials, so the other two
        // must be set by then.
        guide.setXinShouIndex(kTutorialDone);
    }
    // After a skip, `addStep` finds the tutorial done and points at nothing.
    popShut(*this, 0.3f, [&guide] { guide.addStep(); });
}

void XinShouJieShuView::onRun() {
    addGrayLayer();
    popOpen(loadDialog("sp_csb/xinshou_jieshu.csb"), "10");
}

bool XinShouJieShuView::onTouchBegan(const Touch& touch, Event&) {
    pressFirstOf(touch, {"queding"});
    return true;
}

void XinShouJieShuView::onTouchEnded(const Touch&, Event&) {
    if (getClickNode()) popShut(*this, 0.5f);
}

}  // namespace game
