/*
 * Runs the dialog for too few coins: one button closes it, the other asks for a reward video,
 * whose payment comes back through addJinBi().
 */
#include "game/data/economy/GouMaiBuGouView.h"

#include "game/data/economy/JinBiManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {
constexpr int kVideoCoins = 200;
}

void GouMaiBuGouView::onRun() {
    addGrayLayer();
    translate(loadDialog("sp_csb/goumai_bugou.csb"),
              {{"diban_335_115", "sp_sy_ui_yingwen/sp_jinbubuzu/diban.png"},
               {"gongzuo_337_119", "sp_sy_ui_yingwen/sp_jinbubuzu/gongzuo.png"},
               {"guanggao_338_121", "sp_sy_ui_yingwen/sp_jinbubuzu/guanggao.png"},
               {"qiandai_339_123", "sp_sy_ui_yingwen/sp_jinbubuzu/qiandai.png"},
               {"kanshipin", "ui/kanguanggao_e.png"}});
    SoundManager::getInstance().playEffect("sp_shangdian/jinbibugou.mp3");
    ui("neigou").setVisible(false);
}

bool GouMaiBuGouView::onTouchBegan(const Touch& touch, Event&) {
    pressFirstOf(touch, {"sure", "kanshipin"});
    return true;
}

void GouMaiBuGouView::onTouchEnded(const Touch&, Event&) {
    // A touch that does not complete a press on a button does nothing.
    if (!answerPress()) return;
    if (pressed("sure")) return removeSUINode(*this);
    // The dialog registers itself before the video is opened, so that the reward has somewhere to
    // go.
    RewardVideoManager::getInstance().setOpenLock(this);
    RewardVideoManager::getInstance().onRewardVideoOpen();
}

void GouMaiBuGouView::addJinBi() {
    ui("kanshipin").setVisible(false);
    // The hidden button keeps its place in the dialog, so the coins can still fly from there.
    run(after(0.2f, [this] { JinBiManager::getInstance().addJinBi(kVideoCoins, &ui("kanshipin")); }));
}

}  // namespace game
