/*
 * Loads the counters' layout and fills it from the two balance managers; the labels are refreshed
 * when changeInfo runs, so call it after a balance changes.
 */
#include "game/app/hud/ZhuJinBiView.h"

#include "game/data/economy/JinBiManager.h"
#include "game/data/economy/XingXingManager.h"

namespace game {

void ZhuJinBiView::onRun() {
    loadUI("sp_csb/zhujinbi.csb", ALIGN_BOTTOM_RIGHT, SCALE_FIT);
    changeInfo();
}

void ZhuJinBiView::changeInfo() {
    ui<NumberLabel>("jinbi").setNumber(JinBiManager::getInstance().getJinBiNum());
    ui<NumberLabel>("xingxing").setNumber(XingXingManager::getInstance().getXingXing());
}

}  // namespace game
