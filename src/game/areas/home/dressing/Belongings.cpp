/*
 * Lists what the player owns, for the dressing panel's two filters. A type goes through a fixed
 * table to its categories, while a style is looked up in each item's own list of styles. Both read
 * the purchases afresh at each call and return copies, so a list already handed out does not
 * follow later purchases.
 */
#include "game/areas/home/dressing/Belongings.h"

#include <algorithm>

namespace game {

namespace {

/// The categories of each type, in the order of the panel's tabs.
const std::vector<std::string_view> kTypes[] = {
    {"icon_langman_yifu", "icon_liangshuang_lianyiqun", "icon_chunguniang_lianyiqun", "icon_wuhui_lianyiqun",
     "icon_shechipin_lianyiqun"},
    {"icon_liangshuang_shangyi", "icon_yundong_shangyi", "icon_chunguniang_shangyi"},
    {"icon_liangshuang_xiayi", "icon_yundong_xiayi", "icon_chunguniang_xiayi"},
    {"icon_langman_penhua", "icon_langman_shoutao", "icon_yundong_huwan"},
    {"icon_chunguniang_xionghua"},
    {"icon_yundong_xie", "icon_chunguniang_xiezi", "icon_xie_xie", "icon_shechipin_xie"},
    {"icon_wuhui_bao"},
    {"icon_chibang_chibang"},
    {"icon_shoushi_erhuan"},
    {"icon_liangshuang_yanjing"},
    {"icon_shoushi_xianglian"},
    {"icon_shoushi_erhuan", "icon_shoushi_xianglian"},
    {"icon_langman_toufa"},
    {"icon_langman_tousha", "icon_langman_toushi", "icon_liangshuang_maozi", "icon_yundong_maozi",
     "icon_chunguniang_toushi"},
    {"icon_zhuangxiu_guizi", "icon_zhuangxiu_chuangtougui", "icon_zhuangxiu_jiazi", "icon_zhuangxiu_deng"},
    {"icon_zhuangxiu_ditan"},
    {"icon_zhuangxiu_qiang"},
    {"icon_liangshuang_san", "icon_yundong_qiu", "icon_yundong_banqiu"},
    {"icon_zhuangxiu_shafa"},
    {"icon_chongwu"},
};

}  // namespace

std::vector<GOUMAI_TYPE> ownedOfType(int type) {
    std::vector<GOUMAI_TYPE> owned;
    // Types count from 1, the table from 0. A type of 0 or 21 gives an empty list.
    if (type < 1 || type > std::ssize(kTypes)) return owned;
    for (const std::string_view category : kTypes[type - 1]) {
        // One pass over all items for each category puts the result in the table's order. Type 12
        // gives the owned items of type 9, then those of type 11.
        std::ranges::copy_if(GouMaiManager::getInstance(), std::back_inserter(owned),
                             [&](const GOUMAI_TYPE& item) { return item.open && item.name == category; });
    }
    return owned;
}

std::vector<GOUMAI_TYPE> ownedInStyle(int style) {
    std::vector<GOUMAI_TYPE> owned;
    for (const GOUMAI_TYPE& item : GouMaiManager::getInstance()) {
        if (!item.open) continue;
        // An item is listed once for each time its styles name this one.
        const auto times = std::ranges::count(WuPinManager::getInstance().getWuPin(item.name, item.id).shuXing, style);
        // A count of 0 inserts nothing, so an item without the style needs no test of its own; a
        // count of 2 puts its copies side by side.
        owned.insert(owned.end(), static_cast<size_t>(times), item);
    }
    return owned;
}

}  // namespace game
