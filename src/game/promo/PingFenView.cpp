/*
 * Shows a dialog with a confirming, a cancelling and a closing node, and records consent. Only
 * "queren" calls the SDK, sets the flag in PingFenManager and has LocalManager write it; every
 * answered press then removes the dialog.
 */
#include "game/promo/PingFenView.h"

#include "game/app/host/SDKManager.h"
#include "game/data/LocalManager.h"
#include "game/promo/PingFenManager.h"

namespace game {

void PingFenView::onRun() {
    addGrayLayer();
    translate(loadDialog("sp_csb/pingfen.csb"), {{"biaoti", "sp_pingfen/w_yingwen_1.png"},
                                                 {"neirong", "sp_pingfen/w_yingwen_2.png"},
                                                 {"queren", "sp_pingfen/w_yingwen_3.png"},
                                                 {"quxiao", "sp_pingfen/w_yingwen_4.png"}});
}

bool PingFenView::onTouchBegan(const Touch& touch, Event&) {
    pressFirstOf(touch, {"queren", "quxiao", "close"});
    // Touches beside the buttons are claimed too, so the dialog stays modal.
    return true;
}

void PingFenView::onTouchEnded(const Touch&, Event&) {
    if (!answerPress()) return;
    if (pressed("queren")) {
        SDKManager::getInstance().onCommon();
        PingFenManager::getInstance().setIsPingFen(true);
        LocalManager::getInstance().writeLocal_PingFen();
    }
    removeSUINode(*this);
}

}  // namespace game
