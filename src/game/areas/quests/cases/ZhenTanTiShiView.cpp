/*
 * Shows the notice of a found clue and takes the tutorial through two steps: one ends shortly
 * after the notice appears, the other when it is closed.
 */
#include "game/areas/quests/cases/ZhenTanTiShiView.h"

#include "game/app/layers/UiLayer.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

void ZhenTanTiShiView::onRun() {
    addGrayLayer();
    translate(loadDialog("sp_csb/zhentan_tishi.csb"), {{"tishi", "sp_sy_ui_yingwen/yincangxiansuo_e.png"}});
    run(after(0.5f, [this] { XinShouManager::getInstance().advanceFrom(kStepPickUpClue, &ui("queding")); }));
}

bool ZhenTanTiShiView::onTouchBegan(const Touch& touch, Event&) {
    setClickNode(XinShouManager::getInstance().admitOnlyAt(kStepCloseClue, touch, ui("queding")));
    return true;
}

void ZhenTanTiShiView::onTouchEnded(const Touch&, Event&) {
    if (!answerPress()) return;
    // Passed as a callback, so that the guide moves on with the removal and not at the press.
    UiLayer::getInstance().removeSUI(*this, [] { XinShouManager::getInstance().advanceFrom(kStepCloseClue); });
}

}  // namespace game
