/*
 * Shows the time left of the running shift and refreshes it once a second from GongZuoManager, so
 * the dialog keeps no clock of its own. Either button closes it, and "tingzhi" goes on to the
 * question whether to stop.
 */
#include "game/areas/work/GongZuoZhongView.h"

#include "game/app/layers/UiLayer.h"
#include "game/areas/work/GongZuoManager.h"
#include "game/areas/work/GongZuoTingZhiView.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

void GongZuoZhongView::onRun() {
    addGrayLayer();
    loadDialog(LanguageManager::getInstance().isChinese() ? "sp_csb/gongzuo_gongzuozhong.csb"
                                                          : "sp_csb/gongzuo_gongzuozhong_yingwen.csb");
    addTime();
    // The first repeat comes after a full second, hence the direct call before it.
    run(forever(after(1, [this] { addTime(); })));
}

void GongZuoZhongView::addTime() {
    const auto showFigure = [this](std::string_view name, int figure) {
        ui<Label>(name).setText(format(figure < 10 ? "0{}" : "{}", figure));
    };
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5 seconds, shown as 01, 02 and 05.
    const int seconds = GongZuoManager::getInstance().getCurrentGongZuoTime();
    showFigure("shijian_shi", seconds / 3600);
    showFigure("shijian_fen", seconds / 60 % 60);
    showFigure("shijian_miao", seconds % 60);
}

bool GongZuoZhongView::onTouchBegan(const Touch& touch, Event&) {
    pressFirstOf(touch, {"queren", "tingzhi"});
    return true;
}

void GongZuoZhongView::onTouchEnded(const Touch&, Event&) {
    if (!answerPress()) return;
    UiLayer::getInstance().removeSUI(*this);
    if (pressed("tingzhi")) UiLayer::getInstance().addSUI(make<GongZuoTingZhiView>());
}

}  // namespace game
