/*
 * Loads the spa's exit button, moves it sideways by the safe area's shift, and changes to the
 * SCENE_DITU scene when a touch that began on it ends.
 */
#include "game/areas/work/spa/SpaTuiChuView.h"

#include "game/app/flow/ScreenManager.h"

namespace game {

void SpaTuiChuView::onRun() {
    loadUI("sp_csb/spa_tuichu.csb", ALIGN_BOTTOM_LEFT, SCALE_FIT);
    Node& button = ui("tuichu");
    button.setX(button.position().x + safeAreaShift());
}

bool SpaTuiChuView::onTouchBegan(const Touch& touch, Event&) { return pressFirstOf(touch, {"tuichu"}); }

void SpaTuiChuView::onTouchEnded(const Touch&, Event&) {
    if (getClickNode()) ScreenManager::getInstance().changeScene(SCENE_DITU);
}

}  // namespace game
