/*
 * Moves the game's lasting values between the store and the managers that own them. An area, such
 * as the coins or the garden, is one function that lists its keys once and takes a direction, so
 * loading and saving cannot drift apart in their key names. The `carry` overloads do the transfer:
 * a record's field is filled in place, while a manager's property goes through its getter and
 * setter. The loops over records visit what a manager already holds, so its records must exist
 * before `readLocal` runs.
 */
#include "game/data/LocalManager.h"

#include "engine/services/Store.h"
#include "game/areas/home/garden/HuaYuanManager.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/areas/quests/ZhenTanManager.h"
#include "game/areas/work/GongZuoManager.h"
#include "game/data/DataManager.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/economy/DengJiManager.h"
#include "game/data/economy/GouMaiManager.h"
#include "game/data/economy/JinBiManager.h"
#include "game/data/economy/XingXingManager.h"
#include "game/data/favourites/ShouCangManager.h"
#include "game/extras/collection/CollectionManager.h"
#include "game/extras/daily/DailyManager.h"
#include "game/extras/levels/MapManager.h"
#include "game/extras/trophies/TrophyManager.h"
#include "game/framework/effects/SoundManager.h"
#include "game/framework/guide/XinShouManager.h"
#include "game/framework/text/LanguageManager.h"
#include "game/promo/PingFenManager.h"

namespace game {

namespace {

/// Carries values out of the store or into it, so that each area's list of keys serves both ways.
enum class Way { Load, Save };

// The type of the field passed in chooses the overload, and with it the form in which the value is
// stored. Saving leaves `value` alone and ignores `absent`; loading overwrites `value` with the
// stored number, or with `absent` when there is none.
void carry(Way way, std::string_view key, int& value, int absent = 0) {
    if (way == Way::Save) return store().setInt(key, value);
    value = store().getInt(key, absent);
}

// Takes no default, unlike its neighbours. The property form below always hands one on, so it
// cannot carry a 64-bit property as it stands.
void carry(Way way, std::string_view key, std::int64_t& value) {
    if (way == Way::Save) return store().setInt64(key, value);
    value = store().getInt64(key);
}

void carry(Way way, std::string_view key, bool& value, bool absent = false) {
    if (way == Way::Save) return store().setBool(key, value);
    value = store().getBool(key, absent);
}

/// The same for a manager's property, which is loaded through its setter.
template <class Owner, class Value>
void carry(Way way, std::string_view key, Value (Owner::*get)() const, void (Owner::*set)(Value), Value absent = {}) {
    // `Value` is deduced from both the getter and the setter, so their types must agree: a
    // VIRTUAL_FLAG, whose getter gives a bool and whose setter takes an int, would not compile
    // here.
    Owner& owner = Owner::getInstance();
    Value value = (owner.*get)();
    carry(way, key, value, absent);
    // Saving must not call the setter: one that saves by itself, as the tutorial's does at a
    // checkpoint, would start another save from within this one.
    if (way == Way::Load) (owner.*set)(value);
}

// An item named `shafa` with id 2 and colour 7 gives `goumai_shafa_id_2_yanse_7_open`. Purchases
// and favourites share the pattern and are kept apart by the suffix alone, so a new value needs a
// suffix of its own. With a changed pattern, values stored earlier would no longer be found.
std::string itemKey(const auto& item, std::string_view suffix) {
    return format("goumai_{}_id_{}_yanse_{}_{}", item.name, item.id, item.yanSe, suffix);
}

// The keys, area by area.

void language(Way way) {
    carry(way, "language", &LanguageManager::getCurrentLanguage, &LanguageManager::setCurrentLanguage);
}

// The default is spelled out because one left out would be false, and the flag would start
// switched off.
void sound(Way way) { carry(way, "sound_flag", &SoundManager::getSoundFlag, &SoundManager::setSoundFlag, true); }

void levelMap(Way way) {
    for (MAP_TYPE& map : MapManager::getInstance()) {
        if (way == Way::Load) {
            // Every map is free, whatever was stored.
            map.open = map.buyOpen = true;
        } else {
            carry(way, format("map{}_open", map.id), map.open);
            carry(way, format("map{}_buy_open", map.id), map.buyOpen);
        }
    }
}

void cards(Way way) {
    for (COLLECT_TYPE& card : CollectionManager::getInstance())
        carry(way, format("collection{}_open", card.id), card.open);
}

void trophies(Way way) {
    for (TROPHY_TYPE& trophy : TrophyManager::getInstance()) {
        carry(way, format("trophy{}_x", trophy.id), trophy.x);
        carry(way, format("trophy{}_y", trophy.id), trophy.y);
        carry(way, format("trophy{}_open", trophy.id), trophy.open);
    }
}

void dailyRewards(Way way) {
    carry(way, "dailyTime", &DailyManager::getDailyTime, &DailyManager::setDailyTime);
    for (DAILY_TYPE& day : DailyManager::getInstance()) carry(way, format("daily{}_open", day.day), day.open);
}

void purchases(Way way) {
    for (GOUMAI_TYPE& item : GouMaiManager::getInstance()) {
        carry(way, itemKey(item, "open"), item.open);
        carry(way, itemKey(item, "shuliang"), item.shuLiang);
    }
}

void favourites(Way way) {
    for (SHOUCANG_TYPE& item : ShouCangManager::getInstance()) carry(way, itemKey(item, "shoucang"), item.shouCang);
}

// Without a stored balance the player has 2000 coins; a stored 0 stays 0.
void coins(Way way) { carry(way, "jinbi", &JinBiManager::getJinBiNum, &JinBiManager::setJinBiNum, 2000); }

void task(Way way) { carry(way, "renwu_id", &RenWuManager::getRenWuId, &RenWuManager::setRenWuId); }

// The number goes in as stored, so a 9 stays 9 in `getXuanZeJueSe`; `DataManager::chosenGirl`
// brings it down to 3 on reading.
void chosenGirl(Way way) { carry(way, "xuanze_juese", &DataManager::getXuanZeJueSe, &DataManager::setXuanZeJueSe); }

void jobs(Way way) {
    for (GONGZUO_TYPE& job : GongZuoManager::getInstance()) {
        carry(way, format("gongzuo_id_{}_kaishishijian", job.id), job.kaishishijian);
        carry(way, format("gongzuo_id_{}_jieshu", job.id), job.jieshu);
        carry(way, format("gongzuo_id_{}_kaishiday", job.id), job.kaishiday);
    }
}

void level(Way way) {
    carry(way, "dengji", &DengJiManager::getLevel, &DengJiManager::setLevel);
    carry(way, "dengji_jingyan", &DengJiManager::getJingYan, &DengJiManager::setJingYan);
}

// Target and reward are not stored but come from the manager's own table. Progress kept under id
// 12 therefore belongs to whichever goal has that number now.
void achievements(Way way) {
    for (CHENGJIU_TYPE& row : ChengJiuManager::getInstance()) {
        carry(way, format("chengjiu_id_{}_current", row.id), row.current);
        carry(way, format("chengjiu_id_{}_lingqu", row.id), row.lingQu);
    }
}

void stars(Way way) { carry(way, "xingxing", &XingXingManager::getXingXing, &XingXingManager::setXingXing); }

void openCase(Way way) {
    using Case = ZhenTanManager;
    carry(way, "zhentan_shuliang", &Case::getShuLiang, &Case::setShuLiang);
    carry(way, "zhentan_currentshuliang", &Case::getCurrentShuLiang, &Case::setCurrentShuLiang);
    carry(way, "zhentan_leixing", &Case::getLeiXing, &Case::setLeiXing);
    carry(way, "zhentan_daoju", &Case::getDaoJu, &Case::setDaoJu);
    carry(way, "zhentan_shangdian", &Case::getShangDian, &Case::setShangDian);
    carry(way, "zhentan_mingzi", &Case::getMingZi, &Case::setMingZi);
    carry(way, "zhentan_lingqu", &Case::getLingQu, &Case::setLingQu);
}

// Shares its manager and the `zhentan_` prefix with the open case but is saved apart from it, so a
// change that touches both needs both writers.
void detectiveRank(Way way) {
    carry(way, "zhentan_dengji", &ZhenTanManager::getLevel, &ZhenTanManager::setLevel);
    carry(way, "zhentan_dengji_jingyan", &ZhenTanManager::getJingYan, &ZhenTanManager::setJingYan);
}

void garden(Way way) {
    for (HUA_TYPE& pot : HuaYuanManager::getInstance()) {
        carry(way, format("hua_id_{}_leixing", pot.id), pot.leixing);
        carry(way, format("hua_id_{}_jieduan", pot.id), pot.jieduan);
        carry(way, format("hua_id_{}_zuzhi", pot.id), pot.zuzhi);
        carry(way, format("hua_id_{}_zuzhi_id", pot.id), pot.zuzhi_id);
        carry(way, format("hua_id_{}_kaishishijian", pot.id), pot.kaishishijian);
        carry(way, format("hua_id_{}_huapen", pot.id), pot.huapen);
    }
}

void stands(Way way) {
    carry(way, "gongzuo_regou", &GongZuoManager::getIsReGouOpen, &GongZuoManager::setIsReGouOpen);
    carry(way, "gongzuo_hanbao", &GongZuoManager::getIsHanBaoOpen, &GongZuoManager::setIsHanBaoOpen);
}

// With nothing stored, the first three start at 25, 31 and 38 and the last at 0. Were the last one
// loaded earlier, a save from its setter would write the other three as the manager held them
// before loading, and their stored values would be lost.
void tutorials(Way way) {
    using Guide = XinShouManager;
    carry(way, "xinshou_bingjiling", &Guide::getBingjilingXinShouIndex, &Guide::setBingjilingXinShouIndex, 25);
    carry(way, "xinshou_hanbao", &Guide::getHanbaoXinShouIndex, &Guide::setHanbaoXinShouIndex, 31);
    carry(way, "xinshou_huayuan", &Guide::getHuaYuanXinShouIndex, &Guide::setHuaYuanXinShouIndex, 38);
    // This one comes last: at a checkpoint its setter saves all four.
    carry(way, "xinshou", &Guide::getXinShouIndex, &Guide::setXinShouIndex);
}

void rating(Way way) { carry(way, "pingfen_ispingfen", &PingFenManager::getIsPingFen, &PingFenManager::setIsPingFen); }

}  // namespace

void LocalManager::readLocal() {
    // The braces make a list of function pointers, so the areas must all have the same signature.
    // A new area needs an entry here as well as a writer below; without the entry it would be
    // saved but not loaded again.
    for (const auto area : {language,   sound,    levelMap,      cards,      trophies, dailyRewards, purchases,
                            favourites, coins,    task,          chosenGirl, jobs,     level,        achievements,
                            stars,      openCase, detectiveRank, garden,     stands,   tutorials,    rating}) {
        area(Way::Load);
    }
}

// The writers take the live values from the managers, so change the value first and call
// afterwards. An area is saved whole: one altered flower pot writes the six keys of every pot.
void LocalManager::writeLocal_Language() { language(Way::Save); }
void LocalManager::writeLocal_Sound() { sound(Way::Save); }
void LocalManager::writeLocal_Map() { levelMap(Way::Save); }
void LocalManager::writeLocal_Collect() { cards(Way::Save); }
void LocalManager::writeLocal_Trophy() { trophies(Way::Save); }
void LocalManager::writeLocal_Daily() { dailyRewards(Way::Save); }
void LocalManager::writeLocal_GouMai() { purchases(Way::Save); }
void LocalManager::writeLocal_ShouCang() { favourites(Way::Save); }
void LocalManager::writeLocal_JinBi() { coins(Way::Save); }
void LocalManager::writeLocal_RenWu() { task(Way::Save); }
void LocalManager::writeLocal_JueSe() { chosenGirl(Way::Save); }
void LocalManager::writeLocal_GongZuo() { jobs(Way::Save); }
void LocalManager::writeLocal_DengJi() { level(Way::Save); }
void LocalManager::writeLocal_ChengJiu() { achievements(Way::Save); }
void LocalManager::writeLocal_XingXing() { stars(Way::Save); }
void LocalManager::writeLocal_ZhenTanRenWu() { openCase(Way::Save); }
void LocalManager::writeLocal_ZhenTan() { detectiveRank(Way::Save); }
void LocalManager::writeLocal_HuaYuan() { garden(Way::Save); }
void LocalManager::writeLocal_GongZuoJianZhu() { stands(Way::Save); }
void LocalManager::writeLocal_XinShou() { tutorials(Way::Save); }
void LocalManager::writeLocal_PingFen() { rating(Way::Save); }

}  // namespace game
