/*
 * Drives the real game without a player: the constructor stores the state of one past the
 * tutorials and launches, and the other methods then change screens and let time pass. Time moves
 * on through update, which hands over a touch and advances the engine, while frame draws as well.
 * Putting on an outfit leaves the game at home, so the visit to the wanted screen comes after it.
 */
#include "bench/Tour.h"

#include "engine/services/Store.h"
#include "game/app/GameApplication.h"
#include "game/app/layers/MainLayer.h"
#include "game/areas/home/JiaView.h"
#include "game/areas/home/dressing/Wearing.h"
#include "game/areas/street/Shops.h"
#include "game/framework/guide/TutorialSteps.h"
#include "platform/system/Folders.h"

using namespace game;

namespace bench {

const std::vector<Screen>& everyScreen() {
    static const std::vector<Screen> screens = [] {
        std::vector<Screen> all{
            {"title", SCENE_HOME},      {"girls", SCENE_XUANZEJUESE},    {"map", SCENE_DITU},
            {"home", SCENE_JIA},        {"street", SCENE_BUXINGJIE},     {"pets", SCENE_CHONGWUDIAN},
            {"flowers", SCENE_HUADIAN}, {"renovation", SCENE_ZHUANGXIU}, {"studio", SCENE_HUAZHUANG},
            {"spa", SCENE_SPA},         {"work", SCENE_GONGZUO},         {"stage", SCENE_PAIDUI}};
        // A shop is no scene of its own but the street with a plate, which visit opens once the
        // scene has changed.
        for (const Shop& shop : kShops) all.push_back({std::string(shop.key), SCENE_BUXINGJIE, shop.plate});
        return all;
    }();
    return screens;
}

Tour::Tour(engine::Renderer& renderer, const Saved& saved)
    : engine_(stage_.ports(renderer), {.windowSize = kWindow, .assetFolder = platform::assetFolder(), .seed = 1}) {
    stage_.host.answers["getLanguage"] = "2";
    engine::Store& store = engine_.store();
    store.setBool("yinsi_agree", true);
    store.setBool("goumai_icon_chongwu_id_1_yanse_0_open", true);
    for (const auto& [tutorial, done] : {std::pair<const char*, int>{"xinshou", kTutorialDone},
                                         {"xinshou_huayuan", kGardenDone},
                                         {"xinshou_bingjiling", kIceCreamDone},
                                         {"xinshou_hanbao", kBurgerDone}})
        store.setInt(tutorial, done);
    store.setInt("xuanze_juese", 1);
    // Written last, so that a given value replaces a default above, and before the launch, so that
    // the game starts with it.
    for (const auto& [key, value] : saved) store.setInt(key, value);
    engine_.launch(std::make_unique<GameApplication>());
    // As for a player, the fonts are loaded and the game's timers run by the time the title screen is left.
    ScreenManager::getInstance().changeScene(SCENE_HOME, false);
    frame();
}

void Tour::visit(const Screen& screen) {
    // Only the curtain clears away the last screen's shop, dialogs and pictures.
    constexpr double kCurtainSeconds = 3.1;
    ScreenManager::getInstance().changeScene(SCENE_NONE);
    wait(kCurtainSeconds);
    ScreenManager::getInstance().changeScene(screen.scene, false);
    if (screen.shop != Boutique::None) openShop(screen.shop);
    if (screen.place) screen.place();
    stage_.host.calls.clear();
}

void Tour::dress(const std::vector<Worn>& outfit) {
    if (outfit.empty()) return;
    visit({"home", SCENE_JIA});
    auto& home = *MainLayer::getInstance().getUINode()->as<JiaView>();
    for (const auto& [category, item, colour] : outfit) {
        const GOUMAI_TYPE worn{.id = item, .name = std::string(category), .yanSe = colour};
        // wearOrTakeOff would take off a thing she already has on, so putting on the same outfit
        // again must pass it over.
        if (!isInUse(worn)) wearOrTakeOff(worn, home);
    }
}

void Tour::wait(double seconds, Finger* finger, double step) {
    // A part of a step counts as a whole one: 0.6 seconds in steps of 0.25 make three updates. The
    // finger moves on once a step, however long the step is.
    for (; seconds > 0; seconds -= step) update(finger ? finger->next() : std::nullopt, step);
}

void Tour::update(const std::optional<TouchEvent>& touch, double seconds) {
    // The touch goes in first, so that this same update can respond to it.
    if (touch) engine_.touch(touch->phase, touch->point);
    engine_.update(seconds);
}

void Tour::frame(const std::optional<TouchEvent>& touch, double seconds) {
    update(touch, seconds);
    engine_.draw();
}

}  // namespace bench
