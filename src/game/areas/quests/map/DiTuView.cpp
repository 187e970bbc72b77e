/*
 * Lays out the scrolling map, hides the place names of the other language, and after a pause hands
 * over to the tutorial. On a new game the first coins fly in during that pause, which is then
 * longer. spreadMap must run first, because later steps look up nodes in the layout that it sets.
 * A tap finds a place, bounces it, and picks the scene by the place's tag.
 */
#include "game/areas/quests/map/DiTuView.h"

#include "game/app/flow/ScreenManager.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/areas/quests/firstrun/XuanZeJueSeJinBiView.h"
#include "game/data/DataManager.h"
#include "game/data/LocalManager.h"
#include "game/data/economy/Currency.h"
#include "game/data/economy/DengJiManager.h"
#include "game/data/economy/JinBiManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

namespace {

constexpr float kSettleSeconds = 1.5f;
/// By then the gift has flown into the counter.
constexpr float kGiftSeconds = 5;
constexpr int kGardenLevel = 2;

void handOverToTutorial() {
    XinShouManager& guide = XinShouManager::getInstance();
    if (DengJiManager::getInstance().getLevel() != kGardenLevel || guide.getHuaYuanXinShouIndex() != kGardenUnseen)
        return guide.addStep();

    // The garden is shown only once: a restart in the middle finds its tutorial finished.
    guide.setHuaYuanXinShouIndex(kGardenDone);
    LocalManager::getInstance().writeLocal_XinShou();
    // Set after the write, so the running game goes on with the garden while the save already says
    // kGardenDone.
    guide.setHuaYuanXinShouIndex(kGardenGoHome);
    guide.addStepHuaYuan();
}

}  // namespace

void DiTuView::onRun() {
    spreadMap();
    addBiaoTi();
    // Read before bringFirstCoins clears the flag, as the wait below depends on it too.
    const bool isNewGame = DataManager::getInstance().getXuanZeJinBi();
    if (isNewGame) bringFirstCoins();
    run(after(isNewGame ? kGiftSeconds : kSettleSeconds, handOverToTutorial));
}

void DiTuView::spreadMap() {
    Layout& map = ReaderManager::getActionNodeFromStudio("sp_csb/ditu.csb", ALIGN_NONE, SCALE_COVER, true);
    setUINode(&map);
    // The layout's "start" and "end" nodes mark the map's extent, so moving them changes how far
    // it scrolls.
    const Vec2 span = (ui("end").position() - ui("start").position()) * ScreenManager::getScreenBigScale();
    const Size content{span.x, span.y};
    addBgView(windowSize(), content, map, BGLIST_BOTH);
    // Centres the map: a window 1000 wide over content 3000 wide gives 500 - 1500 = -1000.
    scrollView()->setContentOffset(windowSize().centre() - content.centre());
}

void DiTuView::addBiaoTi() {
    // This is the language to hide, so a Chinese game hides "hua_en" and keeps "hua_cn".
    const char* unread = LanguageManager::getInstance().isChinese() ? "en" : "cn";
    for (const char* place : {"hua", "spa", "huzhuang", "pelmarin", "jia", "gongzuo", "chongwu", "zhuangshi"})
        ui(format("bg/{}_{}", place, unread)).setVisible(false);
}

void DiTuView::bringFirstCoins() {
    // Only the counter starts from nothing. The save already reads as the whole gift, however early the game is closed.
    JinBiManager::getInstance().setJinBiNum(0);
    Currency::redrawCounters();
    DataManager::getInstance().setXuanZeJinBi(false);
    // Starts 1.5 seconds in, which leaves 3.5 of the five seconds for the gift before the
    // tutorial.
    getUINode()->run(after(kSettleSeconds, [] { XinXiLayer::getInstance().add<XuanZeJueSeJinBiView>(); }));
}

bool DiTuView::onTouchBegan(const Touch& touch, Event& event) {
    const XinShouManager& guide = XinShouManager::getInstance();
    // While either tutorial runs, the map refuses touches, so it neither scrolls nor enters a
    // place.
    return !guide.isRunning() && !guide.isGardenRunning() && BgListView::onTouchBegan(touch, event);
}

void DiTuView::onTap(const Touch& touch) {
    for (Node* area : ui("bg").children()) {
        if (area->name() != "step" || !getIsClickNode(area, touch.location)) continue;
        clearEvent(true);
        return onSeleteScene(*area);
    }
}

void DiTuView::onSeleteScene(Node& area) {
    SoundManager::getInstance().playEffect("dianguanka.mp3");
    EffectManager::getInstance().playToFlatToInit(area);
    const auto sparkle = [&area] {
        ParManager::getInstance().addParticle("particle/guanka/particle_guanka.plist", area);
    };
    // The place's tag is its scene's offset from SCENE_DITU, so tags in the layout and the order
    // of the scenes have to agree.
    const auto enter = [scene = SCENE_DITU + area.tag()] {
        if (scene >= SCENE_JIA && scene <= SCENE_GONGZUO)
            ScreenManager::getInstance().changeScene(static_cast<CURRENTSCENE>(scene));
    };
    area.run(sequence(after(0.5f, sparkle), after(1, enter)));
}

}  // namespace game
