/*
 * Follows the garden from seed to sale: sowing, the needs that hold a plant up, the goods and the
 * watering can that meet them, the pickers and the tutorial. The helpers write pots and goods
 * straight into the store, so they have to run before visit() launches the game and walks to the
 * garden. Growth depends on the game's clock, which the scripts move on by waiting. Several tests
 * stop the game halfway through an action, to see that the store already holds its result.
 */
#include "engine/services/Store.h"
#include "engine/widgets/LoadingBar.h"
#include "game/areas/home/garden/Growth.h"
#include "game/areas/home/garden/HuaYuanManager.h"
#include "game/areas/street/Shops.h"
#include "play/EconomyTest.h"

using engine::format;
using namespace game;

namespace {

class GardenScenario : public EconomyTest {
protected:
    // Runs before each test. A test that calls prepare() for a fresh game has to repeat
    // pastTheTutorial() itself.
    void SetUp() override { pastTheTutorial(); }
    // Step 42 lies past the garden's tutorial, and level 5 is above level 1, at which the garden
    // is shut.
    void pastTheTutorial() { play("set xinshou_huayuan 42\nset dengji 5\nset jinbi 5000"); }

    /// Launches the game, and walks from the map through the home to the garden.
    void visit() {
        resume();
        play("tap tool1/home\nwait 4\ntap JiaView/huayuan\nwait 1");
    }
    // The game is stopped rather than left, so what visit() finds afterwards can only have come
    // from the store.
    void quitAndVisit() {
        play("stop");
        visit();
    }
    // Kind 0 at stage 0 stands for an empty pot. The item matters only with a need that is met
    // from a shelf.
    void plant(int pot, int kind, int stage, int need = kNoNeed, int item = 0) {
        for (const auto& [field, value] :
             {std::pair{"leixing", kind}, {"jieduan", stage}, {"zuzhi", need}, {"zuzhi_id", item}}) {
            play(format("set hua_id_{}_{} {}", pot, field, value));
        }
    }
    static std::string keyOf(std::string_view goods, int item) {
        return format("goumai_icon_huadian_{}_id_{}_yanse_0", goods, item);
    }
    // Ownership and the number of uses left are two keys; using the last one sets _open back to
    // false.
    void own(std::string_view goods, int item, int uses) {
        play(format("set {}_open true\nset {}_shuliang {}", keyOf(goods, item), keyOf(goods, item), uses));
    }
    /// Carries the can until its spout is over the pot, and leaves the finger down.
    void carryCanTo(int pot) {
        // The finger holds the can 140 to the right of the pot and 60 above it, because the spout
        // and not the finger has to reach the pot. The 0.6 s let the can be picked up before it is
        // moved.
        const auto soil = shown(format("pen#{}", pot)).worldPosition();
        play(
            format("down shuihu\nwait 0.6\nmove {} {}", static_cast<int>(soil.x) + 140, static_cast<int>(soil.y) + 60));
    }
    /// Gives the middle pot what it asks for.
    void meetNeed() {
        const HUA_TYPE pot = HuaYuanManager::getInstance().getHua(2);
        // Water is given by carrying the can and has no item. The other needs open a tray, in
        // which the shelf and the item number must both match what the pot asks for. The caller
        // makes sure that there is a need, since whatever is not water, weeds or insects is
        // treated as fertiliser here.
        if (pot.zuzhi == kWater) {
            carryCanTo(2);
            return play("up pen#2\nwait 3");
        }
        const char* shelf = pot.zuzhi == kWeeds ? "chucao" : pot.zuzhi == kInsects ? "shachong" : "huafei";
        play(format("tap pen#2\nwait 0.6\ntap {}/icon#{}\nwait 3", shelf, pot.zuzhi_id));
    }
};

TEST_F(GardenScenario, AFlowerGoesFromSeedToSaleAcrossRestarts) {
    // The test does not fix which weed killer or spray the plant will ask for, so she owns all
    // four of each. The fertiliser is bought in the shop below.
    for (int item = 1; item <= 4; ++item) {
        own("chucaoji", item, 5);
        own("shachongji", item, 5);
    }
    visit();
    // Coins go from 5000 to 4740 for the seeds and to 4380 after the fertiliser and the pot. Only
    // seed 1 to be tapped is one she does not own, so the tray stays open, while seed 3 is sown.
    // The last line checks that the seed's picture in the shop is not faded.
    play(R"(
        tap huadian
        wait 4
        tap icon_huadian_zhongzi#3
        wait 1
        tap icon_huadian_zhongzi#3
        expect stored jinbi 4740
        shot shop-seeds
        tap tab#2
        tap icon_huadian_feiliao#3
        wait 1.5
        shot shop-food
        tap tab#3
        wait 1
        shot shop-sprays
        tap tab#4
        tap icon_huadian_huapen#3
        wait 1.5
        shot shop-pots
        expect stored jinbi 4380
        tap tab#1
        tap huayuan
        wait 1
        tap pen#2
        wait 0.6
        shot pick-seed
        tap zhongzi/icon#1
        wait 1
        expect shown HuaYuanZhongZiView
        tap zhongzi/icon#3
        wait 1
        shot sowing
        expect stored hua_id_2_leixing 3
        expect not shown pen#2/hua
        wait 1
        expect image pen#2/hua sp_huayuan/huayuan/hua3_faya.png
        tap tuichu
        wait 1
        expect opacity icon_huadian_zhongzi#3 255)");

    // However long she was away, the plant grows by one stage.
    play("skip 600");
    quitAndVisit();
    // Each stage shows its picture and soon a need. Once that is met, 26 s pass without another,
    // and 5 s later the plant is at its next stage. After the third round it is in bloom.
    for (const char* stage : {"miao", "zhizhu", "huabao"}) {
        play(format("wait 2\nexpect image pen#2/hua sp_huayuan/huayuan/hua3_{}.png\nexpect shown qipao#2", stage));
        meetNeed();
        play("wait 26\nexpect not shown qipao#2\nwait 5");
    }
    // The pot she chooses replaces the plain one and puts the flower up for sale at 800, so 4380
    // becomes 5180.
    play(R"(
        expect shown huanrao_par
        tap pen#2
        wait 0.6
        shot pick-pot
        tap HuaYuanHuaPenView/icon#3
        wait 1
        expect not shown huanrao_par
        expect text pen#2/jiage/NumberLabel 800
        shot for-sale
        tap pen#2/mai
        expect stored jinbi 5180
        expect image pen#2 sp_huayuan/huayuan/huapen3.png)");

    // Quitting while the flower floats away does not bring it back to be sold again.
    quitAndVisit();
    play("expect not shown mai\nexpect not shown pen#2/hua\nexpect stored jinbi 5180");
}

TEST_F(GardenScenario, AFlowerGrowsOnPastJanuary2038) {
    // One stage outlasts the last second that an int can hold, the other begins years after it.
    for (const std::int64_t clock : {kPastIntSeconds - 10, kPastIntSeconds + kTenYears}) {
        SCOPED_TRACE(clock);
        prepare({.clock = clock});
        // prepare() has begun a new store, so the level and the tutorial step must be written
        // again.
        pastTheTutorial();
        plant(2, 3, kSprout);
        play(format("set hua_id_2_kaishishijian {}", clock));
        visit();
        const auto& bar = *shown("pen#2/jindu/bar").as<LoadingBar>();
        const float sprouted = bar.percent();
        play("wait 10");
        // A start time or a present time cut down to an int would give a wrong share of the stage,
        // and the bar would not rise with the clock.
        EXPECT_GT(bar.percent(), sprouted);
        play("wait 20\nexpect image pen#2/hua sp_huayuan/huayuan/hua3_miao.png\nexpect stored hua_id_2_jieduan 2");
        // The new stage stores its own start, which must be read as 64 bits to be compared with
        // the clock.
        EXPECT_GT(store().getInt64("hua_id_2_kaishishijian"), clock);
    }
}

TEST_F(GardenScenario, OnlyTheRightGoodsMeetANeedAndQuittingMidwayLosesNothing) {
    struct Case {
        PlantNeed need;
        const char *goods, *shelf, *wrongKind;
    };
    // The first wrong choice is the right shelf with the wrong number, the second the other shelf
    // with the right number. For fertiliser both are huafei/icon#2.
    for (const auto& [need, goods, shelf, wrongKind] : {Case{kWeeds, "chucaoji", "chucao", "shachong/icon#3"},
                                                        Case{kInsects, "shachongji", "shachong", "chucao/icon#3"},
                                                        Case{kFertiliser, "feiliao", "huafei", "huafei/icon#2"}}) {
        SCOPED_TRACE(goods);
        // Pot 3 is served to the end, while pot 1 is kept for quitting midway. Both ask for item
        // 3, of which she has two uses, one for each pot.
        plant(1, 3, kStalk, need, 3);
        plant(3, 3, kBud, need, 3);
        for (const char* any : {"chucaoji", "shachongji", "feiliao"}) {
            own(any, 2, 5);
            own(any, 3, 2);
        }
        visit();
        play(format("tap pen#3\nwait 0.6\nshot pick-{}", goods));
        for (const std::string& wrong : {format("{}/icon#2", shelf), std::string(wrongKind)}) {
            play("events");
            // A wrong item plays the refusal sound and leaves the need as it was.
            play(format("tap {}\nwait 1\nexpect sound cuowutishi.mp3\nexpect stored hua_id_3_zuzhi_id 3", wrong));
        }
        // The growth bar is hidden while the goods are being used and comes back when that is
        // over, without the need's bubble.
        play(format("tap {}/icon#3\nwait 1.3\nshot use-{}\nexpect not shown pen#3/jindu", shelf, goods));
        play("wait 1.5\nexpect shown pen#3/jindu\nexpect not shown qipao#3");

        // The game stops 0.6 s after the tap, before the use has played out. The need must be gone
        // already and the second use spent, which turns _open to false.
        play(format("tap pen#1\nwait 0.6\ntap {}/icon#3\nwait 0.6\nstop", shelf));
        play(format("expect stored hua_id_1_zuzhi 0\nexpect stored {}_open false", keyOf(goods, 3)));
    }
}

TEST_F(GardenScenario, OneSweepOfTheCanWatersEveryThirstyPot) {
    // Two pots are thirsty and the third is ready for sale, so the can also passes over a pot that
    // needs no water.
    plant(1, 4, kSeedling, kWater);
    plant(2, 8, kBud, kWater);
    plant(3, 5, kPotted);
    play("set hua_id_3_huapen 8");
    visit();
    play("shot thirsty");
    carryCanTo(1);
    // Pot 1 is watered as soon as the spout is over it, with the finger still down, while pot 2
    // keeps its need. When the can is let go elsewhere it is still visible, since pot 2 is
    // thirsty.
    play(R"(
        expect stored hua_id_1_zuzhi 0
        expect stored hua_id_2_zuzhi 4
        wait 0.8
        shot watering
        move pen#3
        move huadian
        up huadian
        wait 1
        expect opacity shuihu 255)");
    carryCanTo(2);
    // Opacity 0 shows that the can goes away once no pot is thirsty. The sale then gives pot 3 its
    // plain pot back at full opacity and without a flower.
    play(R"(
        up pen#2
        wait 1
        expect stored hua_id_2_zuzhi 0
        expect opacity shuihu 0
        tap mai
        wait 1.5
        expect image pen#3 sp_huayuan/huayuan/huapenmoren.png
        expect opacity pen#3 255
        expect not shown pen#3/hua)");
}

TEST_F(GardenScenario, EveryPickerOpensWithinTheWindowAtItsOwnSizeOverEveryPot) {
    // The kind, stage and need put a pot into the state in which a tap on it opens the given view.
    struct Picker {
        const char *view, *panel;
        int kind, stage;
        PlantNeed need;
    };
    constexpr Picker kPickers[] = {{"HuaYuanZhongZiView", "zhongzi", 0, 0, kNoNeed},
                                   {"HuaYuanShaChongChuCaoView", "shachongchucao", 3, kStalk, kWeeds},
                                   {"HuaYuanHuaFeiView", "huafei", 3, kStalk, kFertiliser},
                                   {"HuaYuanHuaPenView", "huapen", 3, kBloom, kNoNeed}};
    // Four windows, four pickers and three pots make 48 openings. Pots 1 and 3 stand nearest the
    // sides, where a tray that follows its pot could run out of the window.
    for (const Size size : {Size{1024, 768}, {1280, 720}, {1680, 720}, {2520, 1080}}) {
        for (const auto& [view, panel, kind, stage, need] : kPickers) {
            prepare({.size = size});
            pastTheTutorial();
            for (int pot = 1; pot <= 3; ++pot) plant(pot, kind, stage, need, 1);
            visit();
            for (int pot = 1; pot <= 3; ++pot) {
                SCOPED_TRACE(format("{} over pot {} in {} x {}", view, pot, static_cast<int>(size.width),
                                    static_cast<int>(size.height)));
                play(format("tap pen#{}\nwait 0.8", pot));
                const Node& tray = shown(format("{}/{}", view, panel));
                const Rect box = tray.worldBox();
                // The box as drawn is as wide as the tray's own size only if no parent scales it.
                EXPECT_FLOAT_EQ(box.width, tray.size().width);
                EXPECT_TRUE(Rect::of(size).contains(box.origin()) && Rect::of(size).contains({box.right(), box.top()}));
                // A tap at the edge of the window, outside the tray, closes it, so the next pot
                // can be tapped.
                play(format("tap {} 4\nwait 0.8\nexpect not shown {}", static_cast<int>(size.width / 2), view));
            }
        }
    }
}

TEST_F(GardenScenario, TheGardenIsShutAtLevelOne) {
    // Overrides the level from SetUp(). The tap on the garden at the end of visit() then opens a
    // notice instead, which a tap on kuang closes.
    play("set dengji 1");
    visit();
    play(R"(
        shot not-open
        expect not shown HuaYuanView
        tap HuaYuanMeiKaiQiView/kuang
        wait 1
        expect not shown HuaYuanMeiKaiQiView)");
}

TEST_F(GardenScenario, TheTutorialLeadsFromTheMapToTheFlowerShop) {
    resume("set dengji 2\nset xinshou_huayuan 38");
    // At this step just the marked path reacts: the outer pots are hidden, and the taps on pot 2
    // and on tuichu change nothing. In the flower shop, scene 9, the marker is gone and the bar
    // leads back to the map, scene 5.
    play(R"(
        wait 2
        tap tool1/home
        wait 3.5
        tap JiaView/huayuan
        wait 2.5
        shot tutorial
        expect not shown pen#1
        expect not shown pen#3
        tap pen#2
        tap tuichu
        wait 1
        expect not shown HuaYuanZhongZiView
        tap HuaYuanView/huadian
        wait 4
        expect scene 9
        expect not shown xinshou_quan
        tap tool1/ditu
        expect scene 5)");
}

TEST_F(GardenScenario, TheTutorialEndsWhenSheLeavesItsPath) {
    const auto arriveOnMap = [this] { resume("set dengji 2\nset xinshou_huayuan 38"); };
    // Proves that the tutorial is over by using the bar freely, to the home and back to the map.
    // It ends with a stop so that arriveOnMap() can launch again with the step reset to 38.
    const auto expectLivelyBar = [this] {
        play("expect not shown xinshou_quan\ntap tool1/home\nwait 4\ntap tool1/ditu\nexpect scene 5\nstop");
    };

    // She is in a shop before the tutorial begins.
    arriveOnMap();
    openShop(kJewelleryPlate);
    play("wait 3\ntap tuichu\nwait 1");
    expectLivelyBar();

    // A dialog that was open already takes her to a shop, or to another screen.
    arriveOnMap();
    play("wait 2\nexpect shown xinshou_quan");
    openShop(kJewelleryPlate);
    play("wait 1\ntap tuichu\nwait 1");
    expectLivelyBar();

    arriveOnMap();
    play("wait 2");
    // The scene is changed without a tap, past anything the tutorial might block on the screen.
    ScreenManager::getInstance().changeScene(SCENE_BUXINGJIE);
    play("wait 4");
    expectLivelyBar();
}

}  // namespace
