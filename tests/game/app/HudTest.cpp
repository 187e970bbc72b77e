/*
 * Plays the game by script and checks the bars and panels on top of its screens: counters,
 * countdowns, buttons and shop events. Each test starts from saved values through startOn, changes
 * a manager or taps a button, and lets time pass before it looks. Managers are reached as shared
 * instances, so tests take care to end an event or reset the guide before they begin the next
 * step.
 */
#include "engine/widgets/LoadingBar.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/hud/ZhuZhuangTaiView.h"
#include "game/app/layers/Main2Layer.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/areas/quests/tasks/RenWuView.h"
#include "game/areas/street/ZhuangTaiManager.h"
#include "game/areas/work/GongZuoManager.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/economy/JinBiManager.h"
#include "game/data/economy/WuPinManager.h"
#include "game/framework/guide/XinShouManager.h"
#include "play/GameTest.h"

using namespace game;

namespace {

class HudTest : public GameTest {
protected:
    static ZhuangTaiManager& events() { return ZhuangTaiManager::getInstance(); }
    // Counts the goods whose given flag is set; the pointer to member serves as the predicate.
    static auto rowsWith(bool WUPIN_TYPE::*flag) { return std::ranges::count_if(WuPinManager::getInstance(), flag); }

    void startOn(CURRENTSCENE scene, const std::string& saved = "") {
        // The saved lines come after the defaults and before start, so a test can override a
        // default, as with "set xinshou 4", and the game starts with the result.
        play("set yinsi_agree true\nset xuanze_juese 1\nset xinshou 24\n" + saved + "\nstart");
        ScreenManager::getInstance().changeScene(scene, false);
        play("wait 1");
    }
};

TEST_F(HudTest, ShowsWhatWasSavedAndFollowsChanges) {
    // The level is the largest int, and it must end at the picture for level 6 instead of asking
    // for one that has no number of its own.
    startOn(SCENE_NONE, "set zhentan_dengji 2147483647\nset zhentan_dengji_jingyan 40\nset zhentan_leixing 2");
    play(R"(expect image zhentan/zhentan sp_jia_zhuangshi/jia_ui/zhentanjindu/zhentantubiao_dengji6.png
            expect shown zhentan_renwu
            expect not shown renwu)");
    EXPECT_EQ(shown("zhentan/bar").as<LoadingBar>()->percent(), 40);
    JinBiManager::getInstance().setJinBiNum(0);
    JinBiManager::getInstance().addJinBi(70);
    play("expect text jinbi 70\nexpect not shown liang");
    ChengJiuManager::getInstance().changeChengJiu(ChengJiuManager::kStars, 1000);
    // The light blinks, so it is looked at twice: on after 0.7 seconds and off at 1.2. Once the
    // reward has been collected it stays off.
    play("wait 0.7\nexpect shown liang\nwait 0.5\nexpect not shown liang");
    ChengJiuManager::getInstance().changeChengJiuLingQu(ChengJiuManager::kStars);
    play("wait 0.7\nexpect not shown liang");
}

TEST_F(HudTest, TheBarMarksTheScreenAndLeavesAPlace) {
    startOn(SCENE_DITU);
    // The added node hides the bar's background until tuichu is tapped. Tapping the map's button
    // while already on the map must then make no sound, whereas home really changes the scene.
    Main2Layer::getInstance().addUINode(make<Node>(), true);
    play(R"(expect not shown tool_bj
            expect not shown jietu
            tap tuichu
            expect scene 5
            expect shown ditu/guangquan
            events
            tap tool1/ditu
            expect not sound doudou.mp3
            tap tool1/home
            expect scene 6
            wait 5
            expect shown home/guangquan
            expect opacity tool1/ditu 255)");
}

TEST_F(HudTest, PanelsCountDownAndAlwaysReturnToTheirPlace) {
    startOn(SCENE_NONE);
    // Taken before the panel first moves, to compare with its place after it has come and gone.
    const Vec2 rest = XinXiLayer::events().ui("banjia").position();
    events().addWuPinBanJia();
    play("wait 0.5\nexpect text banjia/fen 01\nexpect text banjia/miao 00\nwait 2\nexpect text banjia/fen 00");
    play("expect image banjia/dianpu " + platePicture(events().saleBoutique()));
    // Both the countdown and the manager report the end, a moment apart.
    events().removeWuPinBanJia();
    play("wait 0.25");
    // The panel is still sliding out when the second report arrives. Were it to start another
    // slide from there, the panel would come back to a shifted place.
    XinXiLayer::events().changeInfo();
    play("wait 0.5\nexpect not shown banjia");
    events().addWuPinBanJia();
    play("wait 1");
    EXPECT_EQ(shown("banjia").position(), rest);

    GongZuoManager::getInstance().addGongZuoKaiShi(GongZuoManager::kCoffeeJob);
    XinXiLayer::events().changeInfo();
    play("wait 1\nexpect shown gongzuo");
    // The hours always carry a nought in front, as the job's own dialog writes them.
    GONGZUO_TYPE& job = *GongZuoManager::getInstance().find(GongZuoManager::kCoffeeJob);
    for (const auto& [left, hours, minutes] :
         {std::tuple{59, "00", "00"}, {5430, "01", "30"}, {13 * 3600 + 30, "013", "00"}}) {
        // The start is set so that start plus length lies the wanted number of seconds ahead. 5430
        // seconds are 1:30:30, and the spare 30 keep the minutes steady during the wait of one
        // second.
        job.kaishishijian = GongZuoManager::getCurrentTime() + left - job.shichang;
        play(format("wait 1\nexpect text gongzuo/shi {}\nexpect text gongzuo/fen {}", hours, minutes));
    }
    GongZuoManager::getInstance().onTingZhiGongZuo();
    play("wait 1.5\nexpect not shown gongzuo");
}

TEST_F(HudTest, TheTaskAndTheSalesLeadOutOfTheGardenTutorial) {
    // The garden's tutorial locks the main bar, so wherever they lead must end it, or she would be shut in.
    startOn(SCENE_JIA, "set renwu_id 3");
    XinShouManager& guide = XinShouManager::getInstance();
    guide.setHuaYuanXinShouIndex(kGardenDoor);
    play("tap renwu\nwait 1\ntap RenWuView/gouwu\nwait 5\nexpect scene 7\ntap tool1/home\nexpect scene 6\nwait 5");
    EXPECT_FALSE(guide.isGardenRunning());

    // The first way out has ended the tutorial, so it is put back to the garden door before the
    // sale's panel is tried as the second.
    guide.setHuaYuanXinShouIndex(kGardenDoor);
    events().addWuPinBanJia();
    play("wait 1\ntap banjia\nwait 1\nexpect shown tuichu\ntap tuichu\nwait 1\nexpect shown tool1/ditu");
    EXPECT_FALSE(guide.isGardenRunning());
}

TEST_F(HudTest, GoingShoppingBringsTheTaskButtonUpToDate) {
    startOn(SCENE_DITU);
    // Setting the task does not by itself show the button; going shopping from the task's view
    // does.
    RenWuManager::getInstance().setRenWuId(3);
    play("expect not shown renwu");
    UiLayer::getInstance().addSUI(make<RenWuView>());
    play("wait 1\ntap RenWuView/gouwu\nexpect shown renwu");
}

TEST_F(HudTest, EveryShopEventMarksItsGoods) {
    startOn(SCENE_NONE);
    int shop = 0;
    for (const int goods : {1, 2, 2, 2, 1, 2, 2, 2}) {
        events().setBanJiaDianPu(++shop);
        events().decodeBanJia(true);
        EXPECT_EQ(rowsWith(&WUPIN_TYPE::banJia), goods) << shop;
        // Clears this shop's marks, which would otherwise be counted with those of the next.
        events().removeWuPinBanJia();
    }
    shop = 0;
    for (const int goods : {1, 1, 1, 1, 2}) {
        // Goods of an ended event are marked as shouWan and stay so, so the count grows from shop
        // to shop and is taken anew each time.
        const auto soldOut = rowsWith(&WUPIN_TYPE::shouWan);
        events().setShangXinDianPu(++shop);
        events().decodeShangXin(true);
        EXPECT_EQ(rowsWith(&WUPIN_TYPE::shangXin), goods) << shop;
        events().removeWuPinShangXin();
        EXPECT_EQ(rowsWith(&WUPIN_TYPE::shouWan), soldOut + goods) << shop;
    }
}

TEST_F(HudTest, ShopEventsComeRoundOnceTheTutorialIsOver) {
    startOn(SCENE_HOME, "set xinshou 4");
    ScreenManager::getInstance().changeScene(SCENE_NONE, false);
    const auto eventSecondsWithin = [](int seconds) {
        int count = 0;
        for (int second = 0; second < seconds; ++second) {
            Engine::current().update(1);
            // The comparison covers the whole sum, so a second counts once however many goods are
            // marked.
            count += rowsWith(&WUPIN_TYPE::banJia) + rowsWith(&WUPIN_TYPE::shangXin) > 0;
        }
        return count;
    };
    // Time spent in the tutorial does not bring an event nearer: after 300 seconds of it, another
    // 410 pass without one. The event then starts and ends within the next 140 seconds and lasts
    // about 60, give or take the step of one second.
    EXPECT_EQ(eventSecondsWithin(300), 0);
    XinShouManager::getInstance().setXinShouIndex(kTutorialDone);
    EXPECT_EQ(eventSecondsWithin(410), 0);
    EXPECT_NEAR(eventSecondsWithin(140), 60, 1);
}

}  // namespace
