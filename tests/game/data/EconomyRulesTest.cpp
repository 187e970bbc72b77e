/*
 * Checks the rules for coins, stars, levels, achievements and daily gifts by calling their
 * managers on a resumed game. The managers share one wallet and one set of achievements, so a
 * single purchase or gain often shows in several stored values. Checks on stored values first let
 * a moment pass with a wait, whereas those on a manager read the new state at once. The last tests
 * need no game and use the data manager alone.
 */
#include "engine/widgets/TableView.h"
#include "game/app/layers/EffectLayer.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/data/OutfitSlots.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/achievements/ChengJiuView.h"
#include "game/data/economy/DengJiManager.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/data/economy/JinBiManager.h"
#include "game/data/economy/XingXingManager.h"
#include "game/extras/daily/DailyManager.h"
#include "play/EconomyTest.h"

#include <gmock/gmock.h>

using namespace game;
using testing::ElementsAre;

namespace {

using EconomyRules = EconomyTest;

TEST_F(EconomyRules, TheCatalogueGivesEachColourItsPictureAndEachSlotItsGoods) {
    resume();
    WuPinManager& goods = WuPinManager::getInstance();
    EXPECT_EQ(goods.size(), 237u);
    EXPECT_EQ(GouMaiManager::getInstance().size(), 306u);
    // A colour's number is not the index of its picture: for this dress colour 6 gives 4, and
    // colour 5 gives 1.
    EXPECT_EQ(goods.getWuPinYanSeIndex("icon_langman_yifu", 1, 6), 4);
    EXPECT_EQ(goods.getWuPinYanSeIndex("icon_langman_yifu", 1, 5), 1);
    EXPECT_EQ(goods.getWuPinPng_ui("icon_langman_yifu", 2, 3), "sp_zhuangban/sp_zhuangban_ui/sp1/sp_hunsha2_ui2.png");
    EXPECT_EQ(goods.getWuPinPng_ui("icon_huadian_huapen", 1, 0), "");
    // Goods that do not exist come back as an entry with id 0, so a caller has to look at the id.
    EXPECT_EQ(goods.getWuPin("icon_zhuangxiu_jiazi", 4).id, 0);

    // A picture that is missing fails the test.
    for (const GOUMAI_TYPE& item : GouMaiManager::getInstance()) {
        if (!goods.getWuPin(item.name, item.id).shop.starts_with("buxingjie")) continue;
        // The sprite is made only to load its picture and is dropped at once.
        make<Sprite>(goods.getWuPinPng_ui(item.name, item.id, item.yanSe));
    }
    for (const OutfitSlot& slot : kOutfitSlots) slot.wear(1);
    const std::vector<WUPIN_TYPE> worn = RenWuManager::getInstance().getZhuangBanShuXing();
    EXPECT_EQ(std::ranges::count(worn, 1, &WUPIN_TYPE::id), 33);
}

TEST_F(EconomyRules, ASaleHalvesThePriceAndMakeUpCostsStars) {
    resume("set xingxing 15");
    GouMaiManager& purchases = GouMaiManager::getInstance();
    // The entry found is the catalogue's own, so setting the flag here changes the price for the
    // purchase that follows.
    WuPinManager::getInstance().find("icon_langman_penhua", 2)->banJia = true;
    purchases.addGouMai("icon_langman_penhua", 2, 0, nullptr);
    purchases.addGouMai("icon_huazhuang_kouhong", 8, 0, nullptr);
    EXPECT_FALSE(purchases.getGouMai("icon_huazhuang_kouhong", 8, 0).open);
    play(
        "wait 1\nshot not-enough-stars\ntap GouMaiXingXingBuGouView/sure\nwait 1\nexpect not shown "
        "GouMaiXingXingBuGouView");

    XingXingManager::getInstance().addXingXing(1);
    purchases.addGouMai("icon_huazhuang_kouhong", 8, 0, nullptr);
    EXPECT_TRUE(purchases.getGouMai("icon_huazhuang_kouhong", 8, 0).open);
    // The flowers took 95 of the 2000 coins at half price, and the make-up took the 16 stars but
    // no coins. The achievement counts the one star gained, not the 15 that were stored
    // beforehand.
    play("wait 0.1\nexpect stored jinbi 1905\nexpect stored xingxing 0\nexpect stored chengjiu_id_23_current 1");
}

TEST_F(EconomyRules, WhatCannotBeHandedOverIsNotPaidFor) {
    resume("set jinbi 5000");
    GouMaiManager& purchases = GouMaiManager::getInstance();
    constexpr int kRed = 9;  // the first wedding dress comes in white, pink, yellow and lilac only
    purchases.addGouMai("icon_langman_yifu", 1, kRed, nullptr);
    // A colour that the goods do not come in has to be refused before any coins are taken.
    EXPECT_EQ(JinBiManager::getInstance().getJinBiNum(), 5000);
    purchases.addGouMai("icon_langman_yifu", 1, 1, nullptr);
    EXPECT_TRUE(purchases.getGouMai("icon_langman_yifu", 1, 1).open);
    // The dress costs 1080, and 5000 less 1080 leaves 3920.
    play("wait 0.1\nexpect stored jinbi 3920");
}

TEST_F(EconomyRules, GardenSuppliesLastFiveUsesAndSeedsOne) {
    resume();
    GouMaiManager& purchases = GouMaiManager::getInstance();
    for (const auto& [name, uses] : {std::pair{"icon_huadian_chucaoji", 5}, {"icon_huadian_zhongzi", 1}}) {
        purchases.addGouMai(name, 2, 0, nullptr);
        int used = 0;
        // The bound of ten ends the loop if the goods never run out, so such an error shows as a
        // wrong count and not as a hang.
        for (; purchases.getGouMai(name, 2, 0).open && used < 10; ++used) purchases.removeGouMai(name, 2, 0);
        EXPECT_EQ(used, uses) << name;
    }
}

TEST_F(EconomyRules, EarlyLevelsComeThreeTimesAsFastAndOneAtATime) {
    resume();
    struct Case {
        int level, experience, points, newLevel, newExperience;
    };
    DengJiManager& player = DengJiManager::getInstance();
    // At level 0 ten points count as 30, at level 10 as ten. 95 and 5 make the 100 that a level
    // takes. 300 points at level 9 would be enough for several levels, but only one is gained and
    // the rest is dropped.
    for (const Case& each : {Case{0, 0, 10, 0, 30}, {10, 0, 10, 10, 10}, {10, 95, 5, 11, 0}, {9, 0, 300, 10, 0}}) {
        player.setLevel(each.level);
        player.setJingYan(each.experience);
        player.addJingYan(each.points);
        play(format("wait 0.6\nexpect stored dengji {}\nexpect stored dengji_jingyan {}", each.newLevel,
                    each.newExperience));
        if (each.newLevel > each.level)
            play(format("shot level-up\nexpect text EffectLayer/dengji/dengji {}", each.newLevel));
        play("wait 1.5\nexpect not shown EffectLayer/dengji");
    }
    play("expect stored chengjiu_id_10_current 1\nexpect stored chengjiu_id_11_current 0");
}

TEST_F(EconomyRules, ProgressStopsPastItsTargetAndSavingsFollowTheBalance) {
    resume("set chengjiu_id_23_current 8\nset jinbi 4999");
    ChengJiuManager& achievements = ChengJiuManager::getInstance();
    // 8 and 5 make 13, which may go past the target. Once past it, the next star is no longer
    // counted.
    XingXingManager::getInstance().addXingXing(5);
    XingXingManager::getInstance().addXingXing(1);
    EXPECT_EQ(achievements.getChengJiu(23).current, 13);
    // This achievement follows the balance itself: 4999 coins are too few, and one more makes it
    // claimable.
    EXPECT_FALSE(achievements.getChengJiu(12).isClaimable());
    JinBiManager::getInstance().addJinBi(1);
    EXPECT_TRUE(achievements.getChengJiu(12).isClaimable());
}

TEST_F(EconomyRules, TheAchievementsOpenAtTheFirstDeedDoneWhateverTheCoinsInHand) {
    struct Case {
        std::string_view stored;
        float scrolled;  ///< how far down the list opens, as a part of its length
    };
    // With coins enough for every prize for saving up, rows 12 to 15 are waiting too, but they never move the list.
    for (const auto& [stored, scrolled] : {Case{"", 0},
                                           {"set chengjiu_id_24_current 10", 19.f / 30},
                                           {"set chengjiu_id_3_current 1\nset chengjiu_id_24_current 10", 0}}) {
        SCOPED_TRACE(stored);
        // Prepares the game anew for each case, as the cases need different progress in storage.
        prepare({});
        resume(format("set jinbi 100000\n{}", stored));
        UiLayer::getInstance().addSUI(make<ChengJiuView>());
        play("wait 1.5");
        const auto* rows = shown("ChengJiuView/quyu").firstChild().as<TableView>();
        ASSERT_TRUE(rows);
        // Measures the scroll from the list's starting offset, since the offset itself depends on
        // the length of the content. The tolerance of 1 allows for rounding.
        EXPECT_NEAR(rows->contentOffset().y - rows->minOffset().y, rows->contentSize().height * scrolled, 1);
    }
}

TEST_F(EconomyRules, FiveCoinsFlyToTheCounterAndTheGiftCountsUp) {
    resume("set jinbi 0");
    const auto flying = [] {
        return std::ranges::count_if(EffectLayer::getInstance().children(), [](Node* node) {
            return node->as<Sprite>() && node->as<Sprite>()->image() == "sp_shangdian/jinbi.png";
        });
    };
    JinBiManager& wallet = JinBiManager::getInstance();
    wallet.addJinBiChuShi();
    play("wait 1");
    EXPECT_EQ(wallet.getJinBiNum(), 2000);
    wallet.addJinBi(1, &make<Node>());
    // The number of coins that fly is fixed at five, even for a gift of one coin.
    EXPECT_EQ(flying(), 5);
    // The coins arrive one after another: after 1.35 seconds the last is still on its way, and a
    // tenth of a second later it is gone too.
    play("wait 1.35");
    ASSERT_EQ(flying(), 1);
    play("wait 0.1");
    EXPECT_EQ(flying(), 0);
}

TEST_F(EconomyRules, TheCalendarGivesOneDayEachDayAndThenBeginsAgain) {
    resume();
    DailyManager& calendar = DailyManager::getInstance();
    // The number of open days after each claim. On the eighth day the full week is cleared and the
    // count starts again at 1.
    for (const int claimed : {1, 2, 3, 4, 5, 6, 7, 1}) {
        EXPECT_TRUE(calendar.openDailyView());
        EXPECT_FALSE(calendar.openDailyView());
        EXPECT_EQ(std::ranges::count(calendar, true, &DAILY_TYPE::open), claimed);
        play("skip 86400");
    }
    // Only the day of the month counts: thirty days on from 22 June is the same day, and the days missed after it
    // are not skipped over.
    play("skip 2505600");
    EXPECT_FALSE(calendar.openDailyView());
    play("skip 259200");
    // The next gift is the second day, as one day had been claimed since the week began again.
    EXPECT_TRUE(calendar.openDailyView());
    EXPECT_EQ(std::ranges::count(calendar, true, &DAILY_TYPE::open), 2);
}

TEST(DataManager, SplitsAListAndKeepsEmptyPiecesButTheLast) {
    // A separator at the very end adds no empty piece, while one at the start or two in a row do.
    // An empty text gives no pieces at all.
    EXPECT_THAT(DataManager::getStringVector(",a,,b,", ","), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(DataManager::getStringVector("", ","), ElementsAre());
}

TEST(DataManager, AFlagKeepsOnlyTheLowestBitOfANumber) {
    DataManager store;
    using Flag = std::pair<void (DataManager::*)(int), bool (DataManager::*)() const>;
    for (const auto& [set, get] : {Flag{&DataManager::setFirstHome, &DataManager::getFirstHome},
                                   {&DataManager::setIsCommon, &DataManager::getIsCommon},
                                   {&DataManager::setISAPPQUEST, &DataManager::getISAPPQUEST},
                                   {&DataManager::setXuanZeJinBi, &DataManager::getXuanZeJinBi},
                                   {&DataManager::setInterstitialSuccess, &DataManager::getInterstitialSuccess}}) {
        // It is the lowest bit that counts and not whether the number is zero: 2 gives false, and
        // -1, with all its bits set, gives true.
        for (const auto& [given, kept] : {std::pair{3, true}, {2, false}, {-1, true}, {1, true}, {0, false}}) {
            (store.*set)(given);
            EXPECT_EQ((store.*get)(), kept) << given;
        }
    }
}

}  // namespace
