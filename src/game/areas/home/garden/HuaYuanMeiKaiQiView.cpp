/*
 * Shows a translated dialog over a gray layer, claims each touch as it begins and removes itself
 * when the touch ends.
 */
#include "game/areas/home/garden/HuaYuanMeiKaiQiView.h"

#include "game/app/layers/UiLayer.h"

namespace game {

void HuaYuanMeiKaiQiView::onRun() {
    addGrayLayer();
    translate(loadDialog("sp_csb/jia_huayuan_meikaiqi.csb"), {{"kuang", "sp_huayuan/huayuan_e.png"}});
}

void HuaYuanMeiKaiQiView::onTouchEnded(const Touch&, Event&) { UiLayer::getInstance().removeSUI(*this); }

}  // namespace game
