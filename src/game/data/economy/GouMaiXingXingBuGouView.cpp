/*
 * Runs the dialog for too few stars, which has a single button and closes when that is pressed.
 */
#include "game/data/economy/GouMaiXingXingBuGouView.h"

namespace game {

void GouMaiXingXingBuGouView::onRun() {
    addGrayLayer();
    translate(loadDialog("sp_csb/goumai_bugou_xingxing.csb"),
              {{"diban_335_115", "sp_sy_ui_yingwen/sp_xingxing/huoquxingxingbiaoti_yingwen.png"},
               {"qiandai_339_123", "sp_sy_ui_yingwen/sp_xingxing/canjiapaidui_yingwen.png"}});
}

bool GouMaiXingXingBuGouView::onTouchBegan(const Touch& touch, Event&) {
    // Returns true even when the button is missed, so that the dialog still gets the end of the
    // touch.
    pressFirstOf(touch, {"sure"});
    return true;
}

void GouMaiXingXingBuGouView::onTouchEnded(const Touch&, Event&) {
    if (answerPress()) removeSUINode(*this);
}

}  // namespace game
