#include "game/areas/quests/ZhenTanManager.h"
#include "play/EconomyTest.h"

#include <algorithm>
#include <array>

using namespace game;

namespace {

class DetectiveScenario : public EconomyTest {
protected:
    /// Waits for offers, and declines them until one is of that kind.
    void accept(ZhenTanManager::Kind kind) {
        ZhenTanManager::getInstance().addZhenTanChuFaQi();
        for (int offers = 0; offers < 30; ++offers) {
            play("wait 60\ntap zhentan_renwu\nwait 1");
            if (detective().getLeiXing() == kind)
                return play(format(
                    "expect shown wupin/words\nshot offer-{}\ntap queding\nwait 1\nexpect stored zhentan_lingqu true",
                    int{kind}));
            play("tap quxiao\nwait 1\nexpect not shown zhentan_renwu");
        }
    }

    void visitStreet() {
        ScreenManager::getInstance().changeScene(SCENE_BUXINGJIE);
        play("wait 3.1");
    }

    void pickUp(int tag) {
        const std::string drop = format("DiaoLuoView#{}", tag);
        // A money bag may lie over the clue.
        play(format("reveal {}", drop));
        if (tag != 0 && isShown("DiaoLuoView#0")) shown("DiaoLuoView#0").removeFromParent();
        play(format("shot drop\ntap {}\nwait 2.5", drop));
    }

    void report() { play("tap zhentan_renwu\nwait 1\nshot progress\ntap queding\nwait 1"); }
    static ZhenTanManager& detective() { return ZhenTanManager::getInstance(); }
};

TEST_F(DetectiveScenario, PropsAreCollectedOneAVisitAndEarnARank) {
    resume("set zhentan_dengji_jingyan 90");
    accept(ZhenTanManager::kTownCase);
    for (int found = 0; found < detective().getShuLiang(); ++found) {
        report();
        play(format("expect stored zhentan_currentshuliang {}", found));
        if (found == 2) restart();
        visitStreet();
        pickUp(detective().getDaoJu());
        play("shot clue\ntap ZhenTanTiShiView/queding\nwait 1");
    }
    report();
    play(R"(
        shot new-rank
        expect stored zhentan_leixing 0
        expect stored zhentan_dengji 1
        expect stored zhentan_dengji_jingyan 0
        wait 2
        tap ZhuXinXiView/zhentan
        wait 1
        expect shown touxian/*#1
        expect shown touxian_suo/*#2)");
}

TEST_F(DetectiveScenario, APropLiesInItsOwnBoutiqueAloneAndTheTopRankStaysFull) {
    resume("set zhentan_dengji 5\nset zhentan_dengji_jingyan 100");
    accept(ZhenTanManager::kBoutiqueCase);
    const std::string clue = format("DiaoLuoView#{}", detective().getDaoJu());
    const std::array plates{11, 6, 9, 15, 4, 14, 10, 16, 17};
    const auto front = std::ranges::find(plates, detective().getShangDian()) - plates.begin() + 1;
    visitStreet();
    if (isShown("DiaoLuoView#0")) shown("DiaoLuoView#0").removeFromParent();
    for (const auto shop : {front == 1 ? 2 : 1L, front}) {
        play(format("expect not shown {}\nreveal step#{}\ntap step#{}\nwait 2.1", clue, shop, shop));
        if (shop != front) play(format("expect not shown {}\ntap tuichu\nwait 1", clue));
    }
    pickUp(detective().getDaoJu());
    play("tap ZhenTanTiShiView/queding\nwait 1");
    report();
    play("expect stored zhentan_leixing 0\nexpect stored zhentan_dengji 5\nexpect stored zhentan_dengji_jingyan 100");
}

TEST_F(DetectiveScenario, AMoneyBagPaysOnceForAWatchedVideo) {
    resume();
    for (int visits = 0; visits < 40 && !isShown("DiaoLuoView#0"); ++visits) visitStreet();
    pickUp(0);
    play(R"(
        shot money-bag
        expect stored chengjiu_id_11_current 1
        host onRewardVideoSuccess
        tap QianDaiView/queding
        host onRewardVideoClose
        wait 1
        expect text ZhuJinBiView/jinbi 2000
        host onRewardVideoSuccess
        tap QianDaiView/queding
        host onRewardVideoCloseComplete
        host onInterstitialCloseComplete
        wait 1
        expect not shown QianDaiView
        expect stored jinbi 2800)");
}

}  // namespace
