/*
 * Starts the game and leads to the logo screen or, until the player has agreed, to the consent
 * view.
 */
#include "game/app/GameApplication.h"

#include "game/app/GameMain.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/privacy/YinSiView.h"
#include "game/app/privacy/YinSiZhengCeManager.h"

namespace game {

namespace {

void askForConsent() {
    MainLayer& layer = MainLayer::getInstance();
    // The question can be put again at each return to the foreground, so the earlier view makes
    // way instead of piling up.
    if (Node* earlier = layer.getUINode()) earlier->removeFromParent();
    layer.addUINode(&make<YinSiView>());
}

}  // namespace

bool GameApplication::onLaunch() {
    // Comes first, because it runs the scene and adds the layers on which the screens below are
    // put.
    GameMain().onRun();
    YinSiZhengCeManager::getInstance().addYinSiHttp();
    if (YinSiView::isAgreed()) {
        ScreenManager::getInstance().changeScene(SCENE_LOGO, false);
    } else {
        askForConsent();
    }
    return true;
}

void GameApplication::onBackground() { Engine::current().setAnimating(false); }

void GameApplication::onForeground() {
    Engine::current().setAnimating(true);
    if (!YinSiView::isAgreed()) askForConsent();
}

}  // namespace game
