/*
 * Shows the money bag's dialog, where the player can close it for nothing or ask for a video. The
 * press itself pays nothing; the coins come in addJinBi, the CoinRequester callback.
 */
#include "game/areas/quests/cases/QianDaiView.h"

#include "game/app/layers/UiLayer.h"
#include "game/data/economy/JinBiManager.h"

namespace game {

void QianDaiView::onRun() {
    addGrayLayer();
    translate(loadDialog("sp_csb/qiandai.csb"), {{"queding", "ui/kanguanggaoanniu_e.png"}});
}

bool QianDaiView::onTouchBegan(const Touch& touch, Event&) {
    pressFirstOf(touch, {"queding", "close"});
    return true;
}

void QianDaiView::onTouchEnded(const Touch&, Event&) {
    if (pressed("close")) return UiLayer::getInstance().removeSUI(*this);
    if (!pressed("queding")) return;
    // Registered before the video opens, so that the manager already has this view as the
    // requester.
    RewardVideoManager::getInstance().setOpenLock(this);
    RewardVideoManager::getInstance().onRewardVideoOpen();
}

void QianDaiView::addJinBi() {
    constexpr int kCoinsInTheBag = 800;
    UiLayer::getInstance().removeSUI(*this);
    run(after(0.2f, [this] { JinBiManager::getInstance().addJinBi(kCoinsInTheBag, &ui("queding")); }));
}

}  // namespace game
