/*
 * Creates the HUD's views under fixed names, and lets the rest of the game reach them by those
 * names. addHud has to run before setHudVisible or an accessor is used, as they look for children
 * that it adds.
 */
#include "game/app/layers/XinXiLayer.h"

#include "game/app/hud/ZhuJinBiView.h"
#include "game/app/hud/ZhuRenWuView.h"
#include "game/app/hud/ZhuUIView.h"
#include "game/app/hud/ZhuXinXiView.h"
#include "game/app/hud/ZhuZhuangTaiView.h"

namespace game {

void XinXiLayer::addHud() {
    const auto setUp = [](Node& view, std::string_view name, float x) {
        // This name has to match both the accessor below and the entry in kViewNames, or the view
        // can't be found or is left out when the HUD is shown.
        view.setName(name);
        view.setX(x);
        view.setVisible(false);
    };
    const float notch = safeAreaShift();
    setUp(add<ZhuUIView>(), "zhu_ui", notch);
    setUp(add<ZhuJinBiView>(), "zhu_jinbi", 0);
    setUp(add<ZhuXinXiView>(), "zhu_xinxi", notch);
    setUp(add<ZhuRenWuView>(), "zhu_renwu", notch);
    setUp(add<ZhuZhuangTaiView>(), "zhu_zhuangtai", 0);
}

void XinXiLayer::setHudVisible(bool visible) {
    for (const std::string_view name : kViewNames) child(name).setVisible(visible);
}

ZhuUIView& XinXiLayer::bar() { return getInstance().child<ZhuUIView>("zhu_ui"); }

ZhuJinBiView& XinXiLayer::counters() { return getInstance().child<ZhuJinBiView>("zhu_jinbi"); }

ZhuXinXiView& XinXiLayer::card() { return getInstance().child<ZhuXinXiView>("zhu_xinxi"); }

ZhuRenWuView& XinXiLayer::tasks() { return getInstance().child<ZhuRenWuView>("zhu_renwu"); }

ZhuZhuangTaiView& XinXiLayer::events() { return getInstance().child<ZhuZhuangTaiView>("zhu_zhuangtai"); }

}  // namespace game
