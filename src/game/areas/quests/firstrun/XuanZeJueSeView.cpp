#include "game/areas/quests/firstrun/XuanZeJueSeView.h"

#include "game/areas/quests/firstrun/XuanZeJueSeXinXiView.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
constexpr std::array kSpotlight{"guang", "par"};
/// Where girls 1 to 3 stand.
constexpr std::array kGirlX{511.f, 208.f, 811.f};
}  // namespace

void XuanZeJueSeView::onRun() {
    loadBackground("sp_csb/xuanzejuese_bj.csb");
    translate(loadDialog("sp_csb/xuanzejuese.csb"), {{"biaoti", "sp_shangdian/sp_renwuxuanze/xuanze_ren_e.png"}});
    for (const char* light : kSpotlight) ui(light).setVisible(false);
}

bool XuanZeJueSeView::onTouchBegan(const Touch& touch, Event&) {
    // A closing panel lets touches through, and a second tap on its button must not choose the girl behind it.
    return !hasPanel() && pressFirstAmong(touch, ui("juese").children());
}

void XuanZeJueSeView::onTouchEnded(const Touch&, Event&) {
    if (!getClickNode()) return;
    const int girl = getClickNode()->tag();
    for (const char* light : kSpotlight) {
        ui(light).setVisible(true);
        ui(light).setX(kGirlX.at(girl - 1));
    }
    auto& panel = make<XuanZeJueSeXinXiView>();
    panel.addJueSe(girl);
    addSUINode(panel);
}

bool XuanZeJueSeView::hasPanel() const {
    return std::ranges::any_of(children(), [](Node* child) { return child->as<BaseView>() != nullptr; });
}

}  // namespace game
