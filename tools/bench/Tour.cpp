#include "bench/Tour.h"

#include "engine/services/Store.h"
#include "game/app/GameApplication.h"
#include "game/areas/street/Shops.h"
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
        for (const Shop& shop : kShops) all.push_back({std::string(shop.key), SCENE_BUXINGJIE, shop.plate});
        return all;
    }();
    return screens;
}

Tour::Tour(engine::Renderer& renderer)
    : engine_(stage_.ports(renderer), {.windowSize = kWindow, .assetFolder = platform::assetFolder(), .seed = 1}) {
    stage_.host.answers["getLanguage"] = "2";
    engine::Store& saved = engine_.store();
    saved.setBool("yinsi_agree", true);
    saved.setBool("goumai_icon_chongwu_id_1_yanse_0_open", true);
    saved.setInt("xinshou", 24);
    saved.setInt("xuanze_juese", 1);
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
    stage_.host.calls.clear();
}

void Tour::wait(double seconds, double step) {
    for (; seconds > 0; seconds -= step) engine_.update(step);
}

void Tour::frame() {
    engine_.update();
    engine_.draw();
}

}  // namespace bench
