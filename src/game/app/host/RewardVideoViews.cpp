/*
 * Builds a padlock badge whose fixed name lets its owner find and remove it, and a centred spinner
 * that turns once every two seconds.
 */
#include "game/app/host/RewardVideoViews.h"

#include "game/app/flow/ScreenManager.h"

namespace game {

void RewardVideoLockView::addLockPng() {
    add<Sprite>("lock_ad.png");
    setName(kName);
}

void RewardVideoLoadingView::onRun() {
    addGrayLayer();
    auto& spinner = add<Sprite>("rewardvideo/video_loading.png");
    spinner.setPosition(windowSize().centre());
    spinner.setScale(ScreenManager::getScreenBigScale(kUprightDesignSize));
    spinner.run(forever(rotateBy(2, 360)));
}

}  // namespace game
