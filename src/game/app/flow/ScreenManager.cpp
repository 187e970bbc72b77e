/*
 * Leads from one screen to the next. `changeScene` puts away what belongs to the old screen and
 * records the new one; `loadingCallBack` then sets music, HUD and adverts and builds the view.
 * With `loading` these steps run one after another behind a curtain, otherwise at once. Both
 * halves share `currentScene_`, which is why it is set before the second half runs. The scale
 * helpers at the end serve layouts and other nodes.
 */
#include "game/app/flow/ScreenManager.h"

#include "game/app/flow/LoadingView.h"
#include "game/app/flow/Scenes.h"
#include "game/app/host/SDKManager.h"
#include "game/app/layers/ButtonLayer.h"
#include "game/app/layers/EffectLayer.h"
#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/MainLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/data/DataManager.h"
#include "game/extras/selection/SelectOperateManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/HeadManager.h"
#include "game/framework/pixels/DrawManager.h"
#include "game/framework/pixels/HitManager.h"

#include <algorithm>
#include "game/framework/guide/XinShouManager.h"
#include "game/promo/PingFenManager.h"
#include "game/promo/PingFenView.h"

namespace game {

namespace {

/// What the host is asked to show on arrival.
enum Advert : unsigned { kBanner = 1, kInterstitial = 2, kSplash = 4 };

/// What goes with a screen besides its view.
struct Setting {
    // The defaults describe the usual screen, so a row in the table names just what differs.
    CURRENTSCENE scene = SCENE_NONE;
    unsigned adverts = 0;
    bool hud = true;
    std::string_view music = "sound/bg.mp3";
};

/// The screens that differ from the usual.
constexpr Setting kSettings[] = {
    {.scene = SCENE_LOGO, .hud = false, .music = ""},
    {.scene = SCENE_HOME, .hud = false},
    {.scene = SCENE_XUANZEJUESE, .hud = false},
    {.scene = SCENE_JIA, .adverts = kBanner},
    {.scene = SCENE_BUXINGJIE, .adverts = kBanner},
    {.scene = SCENE_CHONGWUDIAN, .adverts = kBanner | kSplash},
    {.scene = SCENE_HUADIAN, .adverts = kBanner | kInterstitial},
    {.scene = SCENE_ZHUANGXIU, .adverts = kBanner | kInterstitial},
    {.scene = SCENE_HUAZHUANG, .adverts = kInterstitial},
    {.scene = SCENE_SPA, .adverts = kSplash, .hud = false},
    {.scene = SCENE_GONGZUO, .adverts = kBanner | kInterstitial},
    {.scene = SCENE_PAIDUI, .adverts = kBanner, .music = "sound/bg1.mp3"},
};

// A screen without a row gets the defaults: `SCENE_MAP` has the HUD, no adverts and the usual
// music. The `scene` field is then `SCENE_NONE`, so go by `currentScene_` and not by the result's
// own field.
Setting settingOf(CURRENTSCENE scene) {
    const auto* found = std::ranges::find(kSettings, scene, &Setting::scene);
    return found == std::end(kSettings) ? Setting{} : *found;
}

/// While the studio is still on its way, the main layer holds the screen before it, or nothing.
void saveFace() {
    Node* view = MainLayer::getInstance().getUINode();
    if (auto* studio = view ? view->as<FaceKeeper>() : nullptr) studio->onSaveFace();
}

void askForRatingIfDue(CURRENTSCENE scene) {
    constexpr int kDue = 6;
    Node* view = MainLayer::getInstance().getUINode();
    // The range leans on the order of the `CURRENTSCENE` values: a screen added between these two
    // is included.
    if (!view || scene < SCENE_JIA || scene > SCENE_GONGZUO) return;
    // Asks at exactly six; a count that has gone past it no longer matches.
    if (PingFenManager::getInstance().getChuXianNum() != kDue) return;
    // Run on the view, so that the wait belongs to this screen and not to the layer that outlives
    // it.
    view->run(after(1.5f, [] { UiLayer::getInstance().addSUI(make<PingFenView>()); }));
}

/// A button that is held while the curtain falls would otherwise act on the next screen, which may have no HUD.
void letGoOfHud() {
    for (Node* view : XinXiLayer::getInstance().children()) {
        // Listening anew lets go of a held touch. Layers that are not listening are passed over,
        // as the call would switch them on.
        if (auto* layer = view->as<Layer>(); layer && layer->isTouchEnabled()) layer->listenForTouches();
    }
}

void clearOldScreen() {
    Main2Layer::getInstance().removeUINode();
    MainLayer::getInstance().removeAllChildren();
    UiLayer::getInstance().removeAllChildren();
    SoundManager::getInstance().stopAllEffect();
    // The children are gone by now, so the layer must also forget which of them was its view.
    MainLayer::getInstance().setUINode(nullptr);
    HeadManager::getInstance().removeClickHead();
    HeadManager::getInstance().removeMoveHead();
}

}  // namespace

void ScreenManager::changeScene(CURRENTSCENE scene, bool loading) {
    letGoOfHud();
    SDKManager::getInstance().hideBanner();
    HitManager::getInstance().clearAllImage();
    DrawManager::getInstance().clearAllDrawImage();
    SelectOperateManager::getInstance().removeSelectOperate();
    // Has to come before `currentScene_` changes and before the main layer is emptied, since it
    // needs both the old number and the old view.
    if (currentScene_ == SCENE_HUAZHUANG) saveFace();
    currentScene_ = scene;
    ButtonLayer::getInstance().setNextVisible(false);
    // An earlier curtain goes too, and with it the steps still waiting on it, so a second change
    // in quick succession does not build two screens.
    EffectLayer::getInstance().removeAllChildren();
    if (!loading) {
        MainLayer::getInstance().removeAllChildren();
        return loadingCallBack();
    }
    auto& curtain = EffectLayer::getInstance().addChild(make<LoadingView>(), EffectLayer::kCoverZ);
    // Counted from the start, the old screen goes at 0.5 seconds, when the curtain's fade of 0.3
    // is over; the caches are purged at 0.9, once that screen has let go of its pictures; the new
    // screen is built at 1.3 and the curtain begins to dissolve at 1.5. The sequence runs on the
    // curtain itself, so the reference in the last step is still good.
    curtain.run(sequence(after(0.5f, clearOldScreen), after(0.4f, [] { Engine::current().purgeCaches(); }),
                         after(0.4f, [this] { loadingCallBack(); }), after(0.2f, [&curtain] { curtain.onClear(); })));
}

void ScreenManager::loadingCallBack() {
    const Setting setting = settingOf(currentScene_);
    if (!setting.music.empty()) SoundManager::getInstance().playBgSound(setting.music);
    XinXiLayer::getInstance().setHudVisible(setting.hud);
    ButtonLayer::getInstance().changeScene();

    SDKManager& sdk = SDKManager::getInstance();
    // The adverts are bits: `kBanner | kSplash` is 5, which passes the tests for 1 and 4 and fails
    // the one for 2.
    if (setting.adverts & kBanner) sdk.showBanner();
    if (setting.adverts & kInterstitial) sdk.showInterstial();
    if (setting.adverts & kSplash) sdk.showSplash();
    if (DataManager& data = DataManager::getInstance(); currentScene_ == SCENE_HOME && !data.getFirstHome()) {
        sdk.onAllInit();
        // Set before the cycles start, so that later arrivals at the title screen skip this block.
        data.setFirstHome(true);
        startCycles();
    }
    XinShouManager& guide = XinShouManager::getInstance();
    // The garden tutorial survives just one kind of arrival: at `SCENE_JIA` while the guide stands
    // at `kGardenGoHome`.
    if (currentScene_ != SCENE_JIA || !guide.isAt(kGardenGoHome)) guide.endGardenTutorial();
    MainLayer::getInstance().addUINode(makeSceneView(currentScene_));
    // Comes after the view is in place, because the request is timed on that view.
    askForRatingIfDue(currentScene_);
}

// The larger factor covers the window: with 1.25 across and 0.9 up, 1.25 fills the width and runs
// over the height. `getScreenSmallScale` would take 0.9, which shows the whole design and leaves
// room at the sides.
float ScreenManager::getScreenBigScale(Size design) {
    return std::max(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

float ScreenManager::getScreenSmallScale(Size design) {
    return std::min(getScreenFullScaleX(design.width), getScreenFullScaleY(design.height));
}

// Multiplies the scales up to the root, which has no parent and ends the climb with 1: a node at
// 0.5 in a parent at 3 gives 1.5.
float ScreenManager::getScreenNodeScaleX(const Node& node) {
    return node.scaleX() * (node.parent() ? getScreenNodeScaleX(*node.parent()) : 1);
}

float ScreenManager::getScreenNodeScaleY(const Node& node) {
    return node.scaleY() * (node.parent() ? getScreenNodeScaleY(*node.parent()) : 1);
}

// The answer comes from the parent, so the node's own flag does not count; a node without a parent
// counts as visible.
bool ScreenManager::getScreenNodeVisible(const Node& node) { return !node.parent() || node.parent()->isShown(); }

}  // namespace game
