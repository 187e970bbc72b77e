/*
 * Plays the detective's cases in the running game: an offer comes by the clock, is taken or
 * declined, its props are picked up where they were dropped, and the case is reported until it
 * pays experience. Scripts given to play() tap and wait as a player would, while the
 * ZhenTanManager singleton tells the test which kind, prop, count and shop the current case has. A
 * test calls accept() first, then alternates visits and pickUp(), and ends with report(). The last
 * test uses the same drops for the money bag, which has no case behind it.
 */
#include "game/areas/quests/ZhenTanManager.h"
#include "play/EconomyTest.h"

#include <algorithm>
#include <array>
#include <set>

using namespace game;

namespace {

class DetectiveScenario : public EconomyTest {
protected:
    /// Waits for offers, and declines them until one is of that kind.
    void accept(ZhenTanManager::Kind kind) {
        // Offers come a minute apart, so each round waits 60 s before it looks at the icon. Either
        // kind may come, hence up to thirty rounds.
        ZhenTanManager::getInstance().addZhenTanChuFaQi();
        for (int offers = 0; offers < 30; ++offers) {
            play("wait 60\ntap zhentan_renwu\nwait 1");
            // The tap on queding takes the case, and from then on zhentan_lingqu is stored as
            // true. An offer of the other kind is declined with quxiao, which must remove the icon
            // before the next minute is awaited.
            if (detective().getLeiXing() == kind)
                return play(format(
                    "expect shown wupin/words\nshot offer-{}\ntap queding\nwait 1\nexpect stored zhentan_lingqu true",
                    int{kind}));
            play("tap quxiao\nwait 1\nexpect not shown zhentan_renwu");
        }
    }

    // Enters the street directly instead of by the map. Each call counts as a new visit, which
    // matters because a case gives one prop a visit.
    void visitStreet() {
        ScreenManager::getInstance().changeScene(SCENE_BUXINGJIE);
        play("wait 3.1");
    }

    // Tag 0 is the money bag; the other tags are the prop's number from getDaoJu().
    void pickUp(int tag) {
        const std::string drop = format("DiaoLuoView#{}", tag);
        // A money bag may lie over the clue.
        play(format("reveal {}", drop));
        // The bag stays when it is itself what the test wants to pick up.
        if (tag != 0 && isShown("DiaoLuoView#0")) shown("DiaoLuoView#0").removeFromParent();
        play(format("shot drop\ntap {}\nwait 2.5", drop));
    }

    // The same dialog serves for an unfinished case, where it shows the progress, and for a
    // finished one, where queding closes the case and pays.
    void report() { play("tap zhentan_renwu\nwait 1\nshot progress\ntap queding\nwait 1"); }
    static ZhenTanManager& detective() { return ZhenTanManager::getInstance(); }
};

TEST_F(DetectiveScenario, AnOfferComesEachMinuteInOneOfItsKindsAndIsNotKept) {
    resume();
    detective().addZhenTanChuFaQi();
    std::set<int> townCounts;
    std::set<int> hidingPlaces;
    // The minutes start at 0: each round looks 10 s before one ends and 30 s after.
    play("wait 30");
    // Two hundred rounds are played so that the sets below can fill up with each count and each
    // shop that can occur.
    for (int offers = 0; offers < 200; ++offers) {
        play("wait 20");
        ASSERT_EQ(detective().getLeiXing(), ZhenTanManager::kNoCase);
        // An offer lives in memory until it is accepted, so its kind is still missing from the
        // store.
        play("wait 40\nexpect stored zhentan_leixing null");
        ASSERT_FALSE(detective().getLingQu());
        ASSERT_EQ(detective().getCurrentShuLiang(), 0);
        ASSERT_TRUE(detective().getDaoJu() >= 1 && detective().getDaoJu() <= 6);
        ASSERT_TRUE(detective().getMingZi() >= 1 && detective().getMingZi() <= 12);
        hidingPlaces.insert(detective().getShangDian());
        if (detective().getLeiXing() == ZhenTanManager::kTownCase) {
            townCounts.insert(detective().getShuLiang());
        } else {
            ASSERT_EQ(detective().getLeiXing(), ZhenTanManager::kBoutiqueCase);
            ASSERT_EQ(detective().getShuLiang(), 1);
        }
        // Without this the offer would still stand 20 s later, and the check for kNoCase in the
        // next round would fail.
        detective().clearCase();
    }
    // Equality fails both for a value outside the set and for one that did not turn up in 200
    // offers.
    EXPECT_EQ(townCounts, (std::set{4, 5, 6, 7, 8}));
    EXPECT_EQ(hidingPlaces, (std::set{4, 6, 9, 10, 11, 14, 15, 17}));
}

TEST_F(DetectiveScenario, TheTutorialsCaseIsOneToCollectRoundTheTownAndIsNotKept) {
    resume("set xinshou 18");
    // In the tutorial the offer is there at once, without the minute's wait.
    detective().addZhenTanChuFaQi();
    EXPECT_EQ(detective().getLeiXing(), ZhenTanManager::kTownCase);
    EXPECT_EQ(detective().getShangDian(), 6);
    EXPECT_TRUE(detective().getShuLiang() >= 4 && detective().getShuLiang() <= 8);
    play("expect stored zhentan_leixing null");
}

TEST_F(DetectiveScenario, PropsAreCollectedOneAVisitAndEarnARank) {
    // With 90 experience one solved case is enough for rank 1, after which the experience starts
    // again at 0.
    resume("set zhentan_dengji_jingyan 90");
    accept(ZhenTanManager::kTownCase);
    // Reporting comes before the visit, so the stored count must equal the props found so far: 0
    // in the first round, 1 in the second.
    for (int found = 0; found < detective().getShuLiang(); ++found) {
        report();
        play(format("expect stored zhentan_currentshuliang {}", found));
        // A restart in the middle shows that the accepted case and its two props come back from
        // the store.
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
    // The shops in the order of their doors along the street, so place plus one is the step's tag:
    // for shop 9, at place 2, front becomes 3.
    const std::array plates{11, 6, 9, 15, 4, 14, 10, 16, 17};
    const auto front = std::ranges::find(plates, detective().getShangDian()) - plates.begin() + 1;
    visitStreet();
    if (isShown("DiaoLuoView#0")) shown("DiaoLuoView#0").removeFromParent();
    // A wrong shop is entered first, and then the right one. Door 1 serves as the wrong one unless
    // it is the right one, in which case door 2 does. The clue must show neither on the street nor
    // in the wrong shop.
    for (const auto shop : {front == 1 ? 2 : 1L, front}) {
        play(format("expect not shown {}\nreveal step#{}\ntap step#{}\nwait 2.1", clue, shop, shop));
        if (shop != front) play(format("expect not shown {}\ntap tuichu\nwait 1", clue));
    }
    pickUp(detective().getDaoJu());
    play("tap ZhenTanTiShiView/queding\nwait 1");
    report();
    // At rank 5 with 100 experience there is nothing more to gain, so both numbers must stay as
    // they were.
    play("expect stored zhentan_leixing 0\nexpect stored zhentan_dengji 5\nexpect stored zhentan_dengji_jingyan 100");
}

TEST_F(DetectiveScenario, AMoneyBagPaysOnceForAWatchedVideo) {
    resume();
    // The bag does not lie there on each visit, so the street is entered again until it does, at
    // most 40 times.
    for (int visits = 0; visits < 40 && !isShown("DiaoLuoView#0"); ++visits) visitStreet();
    pickUp(0);
    // The first video is closed early and pays nothing: the coins stay at 2000 and the dialog can
    // be used again. The second is watched to its end and pays 800, which makes 2800.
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
