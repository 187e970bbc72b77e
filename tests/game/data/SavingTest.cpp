/*
 * Checks what the save file holds, rather than what the managers have in memory. Managers change
 * their state, the local manager writes it out by area, and a frame brings it to the file, from
 * which the tests load it again. With that they look for half-written purchases, keys that are
 * lost or shared, old times that change, and extreme numbers that do harm. The last part checks
 * the saturating time arithmetic by itself.
 */
#include "engine/assets/Assets.h"
#include "engine/services/Store.h"
#include "game/app/layers/UiLayer.h"
#include "game/areas/home/garden/HuaYuanManager.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/areas/quests/ZhenTanManager.h"
#include "game/areas/work/GongZuoManager.h"
#include "game/data/LocalManager.h"
#include "game/data/Saturated.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/achievements/ChengJiuView.h"
#include "game/data/economy/DengJiManager.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/data/economy/JinBiManager.h"
#include "game/data/economy/XingXingManager.h"
#include "game/data/favourites/ShouCangView.h"
#include "play/EconomyTest.h"

#include <algorithm>
#include <climits>
#include <set>

using namespace game;

namespace {

class Saving : public EconomyTest {
protected:
    StoredValues saved() { return game().saveFile().load(); }

    /// Saves every area, and gives all that the file then holds.
    StoredValues saveEverything() {
        using Local = LocalManager;
        for (const auto save :
             {&Local::writeLocal_Language,       &Local::writeLocal_Sound,    &Local::writeLocal_Map,
              &Local::writeLocal_Collect,        &Local::writeLocal_Trophy,   &Local::writeLocal_Daily,
              &Local::writeLocal_GouMai,         &Local::writeLocal_ShouCang, &Local::writeLocal_JinBi,
              &Local::writeLocal_RenWu,          &Local::writeLocal_JueSe,    &Local::writeLocal_GongZuo,
              &Local::writeLocal_DengJi,         &Local::writeLocal_ChengJiu, &Local::writeLocal_XingXing,
              &Local::writeLocal_ZhenTanRenWu,   &Local::writeLocal_ZhenTan,  &Local::writeLocal_HuaYuan,
              &Local::writeLocal_GongZuoJianZhu, &Local::writeLocal_XinShou,  &Local::writeLocal_PingFen}) {
            (Local::getInstance().*save)();
        }
        // The frame lets what the writers stored reach the file before it is read.
        game().frame();
        return saved();
    }

    /// Runs frames, and gives each different state in which a kill after one of them would leave those keys.
    std::set<std::vector<int>> statesWhile(const std::function<void()>& act, const std::vector<std::string>& keys) {
        std::set<std::vector<int>> states;
        // Opens a new store on the file, as a restarted game would, so values still waiting in
        // memory are not seen.
        const auto look = [&] {
            const Store afterKill(game().saveFile());
            std::vector<int> state;
            for (const std::string& key : keys) state.push_back(afterKill.getInt(key));
            states.insert(state);
        };
        // The first look, before the act, puts the untouched state into the set. An act that is
        // saved whole adds one more state, and a save in parts would add a third.
        look();
        act();
        for (int frame = 0; frame < 100; ++frame) {
            look();
            game().frame();
        }
        return states;
    }
};

using States = std::set<std::vector<int>>;

TEST_F(Saving, AKillAtAnyFrameFindsAPurchaseAClaimOrALevelWholeOrNotBegun) {
    const std::string dress = "goumai_icon_langman_yifu_id_1_yanse_1";
    resume(format("set jinbi 1100\nset {}_shoucang true", dress));
    // The button is already held down before the watching starts, so that lifting the finger is
    // the whole act.
    play("tap ZhuUIView/shoucang\nwait 1.5\ndown ShouCangView/goumai");
    // The dress costs 1080, so 1100 coins become 20 in the same save that opens it, sets its
    // quantity and counts the achievement. Coins gone without the dress, or the reverse, would be
    // a further state.
    EXPECT_EQ(statesWhile([&] { play("up ShouCangView/goumai"); },
                          {"jinbi", dress + "_open", dress + "_shuliang", "chengjiu_id_16_current"}),
              (States{{1100, 0, 0, 0}, {20, 1, 1, 1}}));
    play("tap ShouCangView/close\nwait 1\ntap ZhuUIView/chengjiu\nwait 1.5\ndown ChengJiuView/jinbi");
    // The prize of 100 and the mark that it was claimed must be saved together, or a restart could
    // pay it twice.
    EXPECT_EQ(statesWhile([&] { play("up ChengJiuView/jinbi"); }, {"jinbi", "chengjiu_id_16_lingqu"}),
              (States{{20, 0}, {120, 1}}));
    // Both gains happen with no frame between them, so they reach the file as one change. At level
    // 0 the 35 points count threefold, 105 in all, which is enough for level 1.
    const auto reward = [] {
        XingXingManager::getInstance().addXingXing(7);
        DengJiManager::getInstance().addJingYan(35);
    };
    EXPECT_EQ(statesWhile(reward, {"xingxing", "chengjiu_id_23_current", "dengji", "chengjiu_id_1_current"}),
              (States{{0, 0, 0, 0}, {7, 7, 1, 1}}));
}

TEST_F(Saving, ANewGameHasItsDefaultsAndEveryKeyComesBackAsItWasStored) {
    resume();
    StoredValues values = saveEverything();
    play(R"(
        expect stored jinbi 2000
        expect stored sound_flag true
        expect stored xinshou_bingjiling 25
        expect stored xinshou_hanbao 31
        expect stored xinshou_huayuan 38
        expect stored map10_buy_open true
        expect stored hua_id_3_zuzhi_id 0
        expect stored gongzuo_id_2_jieshu false
        stop)");
    // The consent is taken out so that the count covers only the areas' own keys. They add up to
    // 1099, and a key added to the game has to be added to the sum below.
    values.erase("yinsi_agree");
    // The single keys, then maps, cards, trophies, days, goods, jobs, achievements and pots.
    EXPECT_EQ(values.size(), 25u + 10 * 2 + 12 + 9 * 3 + 7 + 306 * 3 + 2 * 3 + 33 * 2 + 3 * 6);

    // With a number of its own under each key, two keys that shared a field would show.
    std::int64_t number = 100;
    for (auto& [key, value] : values) {
        // The language and the map keys keep their stored values; the others get a flipped flag or
        // a number of their own.
        if (key == "language" || key.starts_with("map")) continue;
        const bool* flag = std::get_if<bool>(&value);
        value = flag ? StoredValue(!*flag) : StoredValue(++number);
    }
    game().saveFile().commit(values);
    play("start");
    // Once the game has read the file, each key is overwritten with -1. Only what the managers
    // hold can bring the right values back, so a key that is not read or not written stays visibly
    // wrong.
    for (const auto& [key, value] : values) store().set(key, std::int64_t{-1});
    values["yinsi_agree"] = true;
    EXPECT_EQ(saveEverything(), values);
    assets().takeMissing();
}

TEST_F(Saving, TheTimesOfASaveFromBefore2038ReadAndSaveAsTheyWere) {
    constexpr std::int64_t kDay = 24 * 3600;
    const std::int64_t now = game().options().clock;
    const StoredValues before = {{"gongzuo_id_1_kaishishijian", now - kDay},
                                 {"gongzuo_id_1_jieshu", true},
                                 {"gongzuo_id_1_kaishiday", 14},
                                 {"gongzuo_id_2_kaishishijian", now - 600},
                                 {"gongzuo_id_2_kaishiday", 15},
                                 {"hua_id_2_leixing", 3},
                                 {"hua_id_2_jieduan", 1},
                                 {"hua_id_2_kaishishijian", now - 12},
                                 {"dailyTime", 15}};
    game().saveFile().commit(before);
    resume();
    EXPECT_EQ(GongZuoManager::getInstance().getGongZuo(GongZuoManager::kHotDogJob).kaishishijian, now - kDay);
    EXPECT_EQ(GongZuoManager::getInstance().getGongZuo(GongZuoManager::kCoffeeJob).kaishishijian, now - 600);
    EXPECT_EQ(HuaYuanManager::getInstance().getHua(2).kaishishijian, now - 12);
    const StoredValues after = saveEverything();
    // at() throws if a key has vanished, so a lost key fails the test just as a changed value
    // does.
    for (const auto& [key, value] : before) EXPECT_EQ(after.at(key), value) << key;
}

TEST_F(Saving, AbsurdNumbersUnderEveryKeyAreSurvived) {
    resume();
    StoredValues values = saveEverything();
    for (const std::int64_t absurd :
         {std::int64_t{INT_MAX}, std::int64_t{INT_MIN}, std::int64_t{-1}, INT64_MAX, INT64_MIN}) {
        SCOPED_TRACE(absurd);
        play("stop");
        // Flags get the number as well, so a key also has to withstand a value of the wrong type.
        for (auto& [key, value] : values) value = absurd;
        game().saveFile().commit(values);
        play("set yinsi_agree true\nstart");
        ScreenManager::getInstance().changeScene(SCENE_HOME, false);
        play("wait 0.1");
        ScreenManager::getInstance().changeScene(SCENE_DITU, false);

        JinBiManager& coins = JinBiManager::getInstance();
        coins.addJinBi(200);
        // The two positive values must end at INT_MAX even after 200 more coins, and the three
        // negative ones must not end there.
        EXPECT_EQ(coins.getJinBiNum() == INT_MAX, absurd > 0) << "a fortune must not wrap round into debt";
        coins.xiaoFeiJinBi(1000);
        coins.addJinBiChuShi();
        XingXingManager::getInstance().xiaoFeiXingXing(3);
        XingXingManager::getInstance().addXingXing(6);
        DengJiManager::getInstance().addJingYan(30);
        ChengJiuManager::getInstance().advance(ChengJiuManager::kShows);
        ZhenTanManager::getInstance().addDaoJu();
        EXPECT_EQ(RenWuManager::getInstance().getRenWuXingXing(), 0);
        // The job is marked as unfinished so that its time is worked out from the absurd start,
        // and even then it must not be negative.
        GongZuoManager::getInstance().find(GongZuoManager::kCoffeeJob)->jieshu = false;
        EXPECT_GE(GongZuoManager::getInstance().getCurrentGongZuoTime(), 0);
        GouMaiManager::getInstance().removeGouMai("icon_huadian_feiliao", 1, 0);
        GouMaiManager::getInstance().addGouMai("icon_xie_xie", 1, 0, nullptr);
        UiLayer::getInstance().addSUI(make<ChengJiuView>());
        UiLayer::getInstance().addSUI(make<ShouCangView>());
        play("wait 2.5");
        // There is no picture of girl number -1, and so on.
        assets().takeMissing();
    }
}

struct Interval {
    std::int64_t from, to, between;
};
// The ends are tried on both sides of the limit: from INT64_MIN to -1 is exactly INT64_MAX and
// fits, while from INT64_MIN to 0 is one second more and is held at INT64_MAX.
constexpr Interval kIntervals[] = {{10, 40, 30},
                                   {40, 10, -30},
                                   {INT64_MIN, INT64_MIN, 0},
                                   {INT64_MIN, -1, INT64_MAX},
                                   {INT64_MIN, 0, INT64_MAX},
                                   {-1, INT64_MAX, INT64_MAX},
                                   {INT64_MAX, INT64_MIN, INT64_MIN},
                                   {1, INT64_MIN, INT64_MIN}};
// Worked out by the compiler too, to which an overflow is an error rather than a wrong answer.
static_assert(std::ranges::all_of(kIntervals, [](const Interval& interval) {
    return saturatedSecondsBetween(interval.from, interval.to) == interval.between;
}));

TEST(SaturatedTimes, StopAtTheEndsOf64Bits) {
    for (const auto& [from, to, between] : kIntervals) {
        SCOPED_TRACE(engine::format("from {} to {}", from, to));
        EXPECT_EQ(saturatedSecondsBetween(from, to), between);
    }
    // Five below the limit, 1800 more seconds would overflow, so the sum stops at the end. The
    // same holds downwards, and a sum that fits, as in the last check, is exact.
    EXPECT_EQ(saturatedLater(INT64_MAX - 5, 1800), INT64_MAX);
    EXPECT_EQ(saturatedLater(INT64_MIN + 5, -1800), INT64_MIN);
    EXPECT_EQ(saturatedLater(kPastIntSeconds, 1800), kPastIntSeconds + 1800);
}

}  // namespace
