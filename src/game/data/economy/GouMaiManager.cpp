/*
 * Carries out purchases, gifts and uses on the ownership records. A purchase finds the record,
 * takes the price from the coins or the stars, sets the uses, advances an achievement and saves,
 * in that order. A refusal opens a dialog and leaves both the record and the balance as they were.
 */
#include "game/data/economy/GouMaiManager.h"

#include "game/app/layers/UiLayer.h"
#include "game/areas/work/GongZuoManager.h"
#include "game/areas/work/JobDialogs.h"
#include "game/data/LocalManager.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/economy/GouMaiBuGouView.h"
#include "game/data/economy/GouMaiXingXingBuGouView.h"
#include "game/data/economy/JinBiManager.h"
#include "game/data/economy/XingXingManager.h"
#include "game/framework/effects/SoundManager.h"

namespace game {

namespace {

// Categories not named here are paid for in coins, so a new kind of make-up priced in stars has to
// be added.
constexpr std::string_view kSoldForStars[] = {
    "icon_huazhuang_meimao", "icon_huazhuang_yanjing", "icon_huazhuang_yanxian", "icon_huazhuang_yanying",
    "icon_huazhuang_jiemao", "icon_huazhuang_saihong", "icon_huazhuang_kouhong",
};

/// Fertiliser, weed killer and pesticide last for several uses.
constexpr std::string_view kConsumables[] = {"icon_huadian_feiliao", "icon_huadian_chucaoji",
                                             "icon_huadian_shachongji"};
constexpr int kConsumableUses = 5;

/// The achievement that a purchase in a category counts for.
constexpr std::pair<std::string_view, int> kAchievements[] = {
    {"icon_langman_yifu", 16},          {"icon_liangshuang_shangyi", 17}, {"icon_liangshuang_xiayi", 17},
    {"icon_liangshuang_lianyiqun", 17}, {"icon_yundong_shangyi", 18},     {"icon_yundong_xiayi", 18},
    {"icon_chunguniang_lianyiqun", 19}, {"icon_chunguniang_shangyi", 19}, {"icon_chunguniang_xiayi", 19},
    {"icon_zhuangxiu_shafa", 20},       {"icon_zhuangxiu_ditan", 21},     {"icon_zhuangxiu_deng", 21},
    {"icon_shechipin_lianyiqun", 22},
};

bool isConsumable(std::string_view name) { return std::ranges::count(kConsumables, name) > 0; }

// Opens the dialog and returns false, so that payFor() can refuse in one statement.
template <class Dialog>
bool refuseWith() {
    UiLayer::getInstance().addSUI(make<Dialog>());
    return false;
}

/// Takes the item's price from the right wallet, and tells whether that could be done.
bool payFor(std::string_view name, int id, const Node* node) {
    // Comes before any look at the price: while this flag is set nothing is sold, however much
    // money there is.
    if (GongZuoManager::getInstance().getGongZuoZhong()) return refuseWith<GongZuoZhongView>();
    const int price = WuPinManager::getInstance().getWuPin(name, id).price();
    if (std::ranges::count(kSoldForStars, name) > 0) {
        XingXingManager& stars = XingXingManager::getInstance();
        if (stars.getXingXing() < price) return refuseWith<GouMaiXingXingBuGouView>();
        stars.xiaoFeiXingXing(price, node);
    } else {
        JinBiManager& coins = JinBiManager::getInstance();
        // The check belongs here because xiaoFeiJinBi() does not make one. A balance equal to the
        // price is enough: 120 coins buy an item for 120 and leave 0.
        if (coins.getJinBiNum() < price) return refuseWith<GouMaiBuGouView>();
        coins.xiaoFeiJinBi(price, node);
    }
    return true;
}

// Keeps the two fields in step: an item is owned exactly while it has uses left.
void setUses(GOUMAI_TYPE& record, int uses) {
    record.shuLiang = uses;
    record.open = uses > 0;
}

}  // namespace

void GouMaiManager::addGouMai(std::string_view name, int id, int colour, const Node* node) {
    SoundManager::getInstance().playEffect("sp_shangdian/goumaishoucang.mp3");
    // Nothing is sold that could not be handed over, such as an item in a colour that it does not come in.
    GOUMAI_TYPE* record = find(name, id, colour);
    // The record is tested first, so payFor() never takes money for something that cannot be
    // handed over.
    if (!record || !payFor(name, id, node)) return;
    // The count is set, not added to: fertiliser bought with 2 uses left stands at 5 afterwards.
    setUses(*record, isConsumable(name) ? kConsumableUses : 1);
    for (const auto& [category, achievement] : kAchievements) {
        if (category == name) ChengJiuManager::getInstance().changeChengJiu(achievement, 1);
    }
    LocalManager::getInstance().writeLocal_GouMai();
}

void GouMaiManager::addGouMaiSong(std::string_view name, int id, int colour) {
    // A gift is worth a single use, even in a category that sells five at a time.
    if (GOUMAI_TYPE* record = find(name, id, colour)) setUses(*record, 1);
    LocalManager::getInstance().writeLocal_GouMai();
}

void GouMaiManager::removeGouMai(std::string_view name, int id, int colour) {
    if (GOUMAI_TYPE* record = find(name, id, colour)) {
        // Bought weed killer goes 5, 4, 3, 2, 1 and then 0, which also ends the ownership.
        // Anything that is not a consumable drops to 0 at once.
        setUses(*record, isConsumable(name) && record->shuLiang > 1 ? record->shuLiang - 1 : 0);
    }
    LocalManager::getInstance().writeLocal_GouMai();
}

}  // namespace game
