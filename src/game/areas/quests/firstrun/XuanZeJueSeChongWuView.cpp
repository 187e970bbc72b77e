/*
 * Lets a new player pick a pet and begin the game with it. A press on a pet only moves the tick
 * and keeps its tag in pet_; the pet is granted in beginGame, just before the change of scene.
 */
#include "game/areas/quests/firstrun/XuanZeJueSeChongWuView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/hud/ZhuXinXiView.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/data/DataManager.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/framework/effects/EffectManager.h"

namespace game {

void XuanZeJueSeChongWuView::onRun() {
    addGrayLayer();
    translate(loadDialog("sp_csb/xuanzejuese_chongwu.csb"),
              {{"biaoti", "sp_shangdian/sp_renwuxuanze/xuanze_chongwu_e.png"}});
}

void XuanZeJueSeChongWuView::addChongWu(int pet) {
    pet_ = pet;
    for (Node* cell : ui("goumai").children()) {
        // Removed from each cell first, so that choosing the same pet twice does not stack two
        // ticks.
        cell->removeChild("duigou");
        if (cell->tag() == pet) EffectManager::getInstance().addDuiGou(*cell);
    }
}

bool XuanZeJueSeChongWuView::onTouchBegan(const Touch& touch, Event&) {
    // The buttons are tried only when the press hit no pet.
    if (!pressFirstAmong(touch, ui("goumai").children())) pressFirstOf(touch, {"kaishi", "fanhui"});
    return true;
}

void XuanZeJueSeChongWuView::onTouchEnded(const Touch&, Event&) {
    if (!answerPress()) return;
    if (pressed("icon_chongwu")) addChongWu(getClickNode()->tag());
    if (pressed("fanhui")) removeSUINode(*this);
    if (pressed("kaishi")) beginGame();
}

void XuanZeJueSeChongWuView::beginGame() {
    clearEvent(true);
    XinXiLayer::card().changeInfo();
    // pet_ starts at 1, so beginning without a choice grants the pet tagged 1.
    GouMaiManager::getInstance().addGouMaiSong("icon_chongwu", pet_, 0);
    DataManager::getInstance().setXuanZeJinBi(true);
    ScreenManager::getInstance().changeScene(SCENE_DITU);
}

}  // namespace game
