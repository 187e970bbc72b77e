#include "game/app/flow/ScreenManager.h"
#include "game/data/DataManager.h"
#include "game/data/economy/JinBiManager.h"
#include "game/data/economy/XingXingManager.h"
#include "game/framework/lists/ListView.h"
#include "play/GameTest.h"

using namespace game;

namespace {

class StreetScenario : public GameTest {
protected:
    void startOn(CURRENTSCENE scene) {
        play("set yinsi_agree true\nset xinshou 24\nstart");
        DataManager::getInstance().setXuanZeJueSe(1);
        JinBiManager::getInstance().setJinBiNum(9000);
        XingXingManager::getInstance().setXingXing(900);
        ScreenManager::getInstance().changeScene(scene, false);
        play("wait 1");
    }

    /// The first tap on a buy button buys, and the second tries on.
    void buyAndTryFirst(const char* view, const char* slots) {
        const Node& slot = *shown(view).as<ListView>()->cells().front()->ui(slots).children().front();
        const Vec2 button = slot.child<Node>("goumai").worldPosition();
        for (int tap = 0; tap < 2; ++tap)
            play(format("tap {} {}\nwait 1.5", static_cast<int>(button.x), static_cast<int>(button.y)));
    }
};

TEST_F(StreetScenario, TheFinderOpensAndClosesAndTheJewellerSellsEarrings) {
    startOn(SCENE_BUXINGJIE);
    play(
        "shot street\ntap zhaoxun\nwait 1.5\nshot finder\ntap ChaZhaoView/close\nwait 1\nexpect not shown ChaZhaoView");
    for (int swipe = 0; swipe < 4; ++swipe) play("drag 900 400 500 400 150 400\nwait 1");
    play("shot street-end\ntap step#8\nwait 3\nexpect shown buxingjie_shoushi");
    buyAndTryFirst("BuXingJieShouShiView", "zhuangban");
    play("expect image girl/erhuan sp_zhuangban/sp10/sp_erhuan1.png\nshot jewellery");
}

TEST_F(StreetScenario, EveryKindOfMakeUpIsBoughtAndWornAndTheFaceIsKept) {
    startOn(SCENE_HUAZHUANG);
    for (const std::string kind : {"meimao", "yanjing", "yanxian", "yanying", "jiemao", "saihong", "kouhong"}) {
        play(format("tap HuaZhuangView/tool/{}\nwait 1", kind));
        buyAndTryFirst("HuaZhuangView", "huazhuang");
        play(format("expect image face/{} sp_zhuangban/sp8/sp_{}1.png", kind, kind == "yanjing" ? "tongkong" : kind));
    }
    play("shot studio\ntap tool1/home\nwait 5\nexpect shown JiaView/girl/face/RenderTexture\nshot made-up");
}

}  // namespace
