#include "game/app/host/SDKManager.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/host/RewardVideoManager.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/app/privacy/YinSiZhengCeKuangView.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/text/LanguageManager.h"

#include <algorithm>
#include <cstdlib>

namespace game {

namespace {

/// The air between the banner and the game.
constexpr int kBannerGap = 15;

/// The number that the host's answer begins with; 0 when there is none.
int numberIn(const std::string& answer) {
    constexpr long kLargest = 1'000'000;
    return static_cast<int>(std::clamp(std::strtol(answer.c_str(), nullptr, 10), -kLargest, kLargest));
}

CURRENTSCENE currentScene() { return ScreenManager::getInstance().getCurrentScene(); }

bool hasRoomForBanner(CURRENTSCENE scene) {
    return scene != SCENE_XUANZEJUESE && scene != SCENE_DITU && scene != SCENE_HUAZHUANG && scene != SCENE_SPA;
}

/// Lifts the game above a banner of that height, or lets it down when there is none. What hangs from the top of the
/// HUD keeps its place.
void liftLayers(std::optional<int> bannerHeight) {
    const Scene* scene = Engine::current().scene();
    if (Node* backdrop = scene ? scene->find(SDKManager::kBannerBackdrop) : nullptr) {
        backdrop->setVisible(bannerHeight.has_value());
    }
    const auto lift = static_cast<float>(bannerHeight.value_or(0));
    MainLayer::getInstance().setY(lift);
    Main2Layer::getInstance().setY(lift);
    XinXiLayer::getInstance().setY(lift);
    UiLayer::getInstance().setY(lift / 2);
    for (const std::string_view name : {"zhu_xinxi", "zhu_renwu", "zhu_zhuangtai"}) {
        if (Node* view = XinXiLayer::getInstance().find(name)) view->setY(-lift);
    }
}

}  // namespace

void SDKManager::showBanner() {
    if (!hasRoomForBanner(currentScene()) || currentScene() == SCENE_HOME || getBannerClose()) return;
    if (getBannerSuccess()) changeBanner();
    setBannerVisible(true);
    host().call("showBanner");
}

void SDKManager::changeBanner() {
    if (hasRoomForBanner(currentScene())) liftLayers(getBannerHeight());
}

void SDKManager::hideBanner() {
    liftLayers(std::nullopt);
    host().call("hideBanner");
}

int SDKManager::getBannerHeight() {
    // The host's answer is taken for no less than nothing, and for no more than the window.
    const int banner = numberIn(host().ask("getBannerHeight").value_or(""));
    return std::clamp(banner, 0, static_cast<int>(windowSize().height)) + kBannerGap;
}

void SDKManager::onBannerSuccess() {
    if (getBannerSuccess()) return;
    setBannerSuccess(true);
    if (getBannerVisible()) changeBanner();
}

void SDKManager::onBannerClose() {
    liftLayers(std::nullopt);
    setBannerSuccess(false);
    setBannerVisible(false);
    setBannerClose(true);
    ButtonLayer::getInstance().setBannerClose();
}

bool SDKManager::isRewardVideoLoader() { return RewardVideoManager::getInstance().getRewardVideoSuccess(); }

void SDKManager::showRewardVideo() {
    SoundManager::getInstance().stopBgSoundAD();
    RewardVideoManager::getInstance().setRewardVideoSuccess(false);
    host().call("showRewardVideo");
}

void SDKManager::onRewardVideoSuccess() { RewardVideoManager::getInstance().setRewardVideoSuccess(true); }

void SDKManager::onRewardVideoClose(bool complete) {
    SoundManager::getInstance().playBgSoundAD();
    RewardVideoManager::getInstance().onRewardVideoClose(complete);
}

void SDKManager::getLanguage() {
    const std::optional<std::string> answer = host().ask("getLanguage");
    if (!answer) return;
    // An answer that names none of our languages is taken for Chinese, the language the game starts in, so that the
    // host is never asked again and again.
    const LANGUAGE_TYPE language = numberIn(*answer);
    LanguageManager::getInstance().setCurrentLanguage(LanguageManager::isLanguage(language) ? language : kChinese);
}

void SDKManager::onYinSiZhengCe() { runningScene().add<YinSiZhengCeKuangView>(); }

}  // namespace game
