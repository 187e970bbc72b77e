/*
 * Asks for consent in a panel that pops open, and stores the answer under a key that isAgreed
 * reads. Agreeing hides the panel, brings up the host's authority request and then goes to the
 * logo screen; disagreeing hands over to the host's exit.
 */
#include "game/app/privacy/YinSiView.h"

#include "engine/services/Store.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/host/SDKManager.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {
constexpr std::string_view kConsentKey = "yinsi_agree";
}

bool YinSiView::isAgreed() { return store().getBool(kConsentKey); }

void YinSiView::onRun() {
    SoundManager::getInstance().playEffect("yinsizhengce_res/tanchukuang.mp3");
    Node& panel = loadDialog("yinsizhengce_res/yinsi_view_heng.csb", kLowDesignSize).child("di");
    panel.setPosition(panel.toParent(windowSize().centre()));
    panel.setScale(0);
    // Buttons are dead until the panel has its full size, half a second later.
    panel.run(sequence(easeBackOut(scaleTo(0.5f, 1)), call([this] { ready_ = true; })));
    ButtonLayer::getInstance().setVisible(false);
}

bool YinSiView::onTouchBegan(const Touch& touch, Event&) {
    // Touches that hit no button are claimed as well, so they don't reach what lies below.
    if (!ready_ || !pressFirstOf(touch, {"di/agree", "di/disagree", "di/yinsi_lianjie"})) return true;
    SoundManager::getInstance().playClickToolDouDou();
    if (pressed("agree")) agree();
    if (pressed("disagree")) SDKManager::getInstance().onExit();
    if (pressed("yinsi_lianjie")) SDKManager::getInstance().onYinSiZhengCe();
    return true;
}

void YinSiView::agree() {
    store().setBool(kConsentKey, true);
    SoundManager::getInstance().playEffect("yinsizhengce_res/tanjinkuang.mp3");
    Node& panel = ui("di");
    panel.setVisible(false);
    // The steps add up: the request comes after 0.2 seconds, the scene change after 0.5.
    panel.run(sequence(after(0.2f, [] { SDKManager::getInstance().showAuthority(); }),
                       after(0.3f, [] { ScreenManager::getInstance().changeScene(SCENE_LOGO, false); })));
}

}  // namespace game
