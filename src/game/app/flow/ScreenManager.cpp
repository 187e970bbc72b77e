#include "game/app/flow/ScreenManager.h"

#include "game/app/layers/MainLayer.h"

#include <algorithm>

namespace game {

void ScreenManager::changeScene(CURRENTSCENE scene, bool) {
    currentScene_ = scene;
    loadingCallBack();
}

void ScreenManager::loadingCallBack() { MainLayer::getInstance().removeAllChildren(); }

float ScreenManager::getScreenBigScale(Size design) {
    return std::max(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenSmallScale(Size design) {
    return std::min(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenNodeScaleX(const Node& node) {
    return node.scaleX() * (node.parent() ? getScreenNodeScaleX(*node.parent()) : 1);
}

float ScreenManager::getScreenNodeScaleY(const Node& node) {
    return node.scaleY() * (node.parent() ? getScreenNodeScaleY(*node.parent()) : 1);
}

bool ScreenManager::getScreenNodeVisible(const Node& node) { return !node.parent() || node.parent()->isShown(); }

}  // namespace game
