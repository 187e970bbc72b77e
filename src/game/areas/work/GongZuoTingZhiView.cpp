/*
 * Asks whether to give up the running job, in a layout chosen by language.
 */
#include "game/areas/work/GongZuoTingZhiView.h"

#include "game/app/layers/UiLayer.h"
#include "game/areas/work/GongZuoManager.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

void GongZuoTingZhiView::onRun() {
    addGrayLayer();
    loadDialog(LanguageManager::getInstance().isChinese() ? "sp_csb/gongzuo_tingzhi.csb"
                                                          : "sp_csb/gongzuo_tingzhi_yingwen.csb");
}

bool GongZuoTingZhiView::onTouchBegan(const Touch& touch, Event&) {
    pressFirstOf(touch, {"tingzhi", "close"});
    return true;
}

void GongZuoTingZhiView::onTouchEnded(const Touch&, Event&) {
    // A release that answers no button leaves the dialog open.
    if (!answerPress()) return;
    // Either button closes the dialog, but only this one first stops the job, whose pay is then
    // lost.
    if (pressed("tingzhi")) GongZuoManager::getInstance().onTingZhiGongZuo();
    UiLayer::getInstance().removeSUI(*this);
}

}  // namespace game
