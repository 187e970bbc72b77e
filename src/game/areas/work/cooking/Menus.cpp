// What the two shops serve.

#include "game/areas/work/cooking/Menu.h"
#include "game/data/DataManager.h"
#include "game/framework/guide/XinShouManager.h"

/// Where the option of that name is kept.
#define KEPT(Name) \
    { &DataManager::get##Name, &DataManager::set##Name }

namespace game {

// Both dishes and the menu are function-local statics, so they are built once, on the first call
// and in the order written, and the returned reference stays valid afterwards. The dishes must
// stand before the menu, whose initialiser reads them. The designated initialisers have to keep
// the order in which Dish and Menu declare their fields, or the code won't compile.
const Menu& iceCreamMenu() {
    // Both dishes list this serving and the next, so a change to either reaches the cup and the
    // cone alike, while each dish keeps its own finished pictures for them.
    constexpr Serving kSauce{"jiang", 1, 6, "sp_bingqiling/xuanzekuang_jiang_{jiang}.png", "jiang"};
    constexpr Serving kBiscuit{"binggan", 1, 6, "sp_bingqiling/xuanzekuang_zhuangshi_{binggan}.png", "binggan"};
    // The second serving is named qiu here and naiyou in the cone, yet the patterns of both refer
    // to naiyou, so a single course covers them. The beizi pattern has no braces and names the
    // same file whatever was chosen.
    static const Dish cup{
        .node = "bingjiling1",
        .servings = {{"beizi", 1, 2, "sp_bingqiling/xuanzekuang_beizi.png", "beizi"},
                     {"qiu", 1, 6, "sp_bingqiling/xuanzekuang_bingqilingqiu_{naiyou}.png", "naiyou"},
                     kSauce,
                     kBiscuit},
        .pictures = {{"naiyou", "sp_bingqiling/yangban_bingqilingqiu_{naiyou}.png"},
                     {"jiang", "sp_bingqiling/yangban_bingqilingqiu_jiang_{jiang}.png"},
                     {"binggan", "sp_bingqiling/yangban_bingqilingqiu_zhuangshi_{binggan}.png"}},
    };
    // The sauce picture depends on two options, as its pattern names both: naiyou 2 with jiang 3
    // gives yangban_dantongbingqiling_b2_jingang_3.png. It needs a file for each pairing, where
    // the cup's needs one for each jiang.
    static const Dish cone{
        .node = "bingjiling2",
        .servings = {{"beizi", 1, 2, "sp_bingqiling/xuanzekuang_dantong.png", "beizi"},
                     {"naiyou", 1, 6, "sp_bingqiling/xuanzekuang_dantongbingqiling_{naiyou}.png", "naiyou"},
                     kSauce,
                     kBiscuit},
        .pictures = {{"naiyou", "sp_bingqiling/yangban_dantongbingqiling_bingqiling_{naiyou}.png"},
                     {"jiang", "sp_bingqiling/yangban_dantongbingqiling_b{naiyou}_jingang_{jiang}.png"},
                     {"binggan", "sp_bingqiling/yangban_dantongbingqiling_zhuangshi_{binggan}.png"}},
    };
    // Five panels stand against four courses, because qiu and naiyou are two panels for one
    // course. Each course carries two getter and setter pairs, so code that works through a menu
    // need not know which shop's options it reads or writes. KEPT pastes the name onto get and
    // set, so it must match the DataManager accessors exactly.
    static const Menu menu{
        .backgroundLayout = "sp_csb/gongzuo_bingjiling_bj.csb",
        .counterLayout = "sp_csb/gongzuo_bingjiling.csb",
        .ratingLayout = "sp_csb/gongzuo_bingjiling_pingfen.csb",
        .panels = {"beizi", "qiu", "naiyou", "jiang", "binggan"},
        .courses = {{"beizi", KEPT(XuQiuBeiZi_bingjiling), KEPT(XuanZeBeiZi_bingjiling), 0.1f},
                    {"naiyou", KEPT(XuQiuNaiYou_bingjiling), KEPT(XuanZeNaiYou_bingjiling), 0.3f},
                    {"jiang", KEPT(XuQiuJiang_bingjiling), KEPT(XuanZeJiang_bingjiling), 0.5f},
                    {"binggan", KEPT(XuQiuBingGan_bingjiling), KEPT(XuanZeBingGan_bingjiling), 0.7f}},
        .firstDish = cup,
        .secondDish = cone,
        .lesson = {{&XinShouManager::getBingjilingXinShouIndex, &XinShouManager::setBingjilingXinShouIndex},
                   kIceCreamUnseen,
                   kIceCreamDone,
                   &XinShouManager::addStepBingJiLing},
        .cheeringScore = 10,
    };
    return menu;
}

// Follows the same scheme as iceCreamMenu: built on first use, with the dishes ahead of the menu
// that takes them.
const Menu& burgerMenu() {
    constexpr Serving kSauce{"jiang", 1, 4, "sp_hanbao/xuanzekuang_jiang_{jiang}.png", "jiang"};
    constexpr Serving kDrink{"yinliao", 1, 4, "sp_hanbao/xuanzekuang_yinliao_{yinliao}.png", "yinliao"};
    // The numbers for rou are 2 and 4 here but 1 and 1 in the hot dog, though both use the pattern
    // xuanzekuang_rou{rou}.png. The dishes thus draw on separate numbers of one series, and
    // widening either pair would make them overlap.
    static const Dish hamburger{
        .node = "hanbao1",
        .servings = {{"hanbao", 1, 2, "sp_hanbao/xuanzekuang_hanbaomianbao.png", "hanbao2"},
                     {"shucai", 1, 4, "sp_hanbao/xuanzekuang_cai{shucai}.png", "shucai"},
                     {"rou", 2, 4, "sp_hanbao/xuanzekuang_rou{rou}.png", "rou"},
                     kSauce,
                     kDrink},
        .pictures = {{"yinliao", "sp_hanbao/chengpin_yinliao_{yinliao}.png"},
                     {"shucai", "sp_hanbao/chengpin_hanbao_cai{shucai}.png"},
                     {"rou", "sp_hanbao/chengpin_hanbao_rou{rou}.png"},
                     {"jiang", "sp_hanbao/chengpin_hanbao_jiang_{jiang}.png"}},
    };
    // One shucai choice fills two pictures whose patterns differ only in their ending: shucai 3
    // gives chengpin_regou_cai3_1.png and chengpin_regou_cai3_2.png.
    static const Dish hotDog{
        .node = "hanbao2",
        .servings = {{"hanbao", 1, 2, "sp_hanbao/xuanzekuang_regoumianbao.png", "hanbao2"},
                     {"shucai", 1, 4, "sp_hanbao/xuanzekuang_cai{shucai}.png", "shucai2"},
                     {"rou", 1, 1, "sp_hanbao/xuanzekuang_rou{rou}.png", "rou"},
                     kSauce,
                     kDrink},
        .pictures = {{"yinliao", "sp_hanbao/chengpin_yinliao_{yinliao}.png"},
                     {"shucai1", "sp_hanbao/chengpin_regou_cai{shucai}_1.png"},
                     {"shucai2", "sp_hanbao/chengpin_regou_cai{shucai}_2.png"},
                     {"jiang", "sp_hanbao/chengpin_regou_jiang_{jiang}.png"}},
    };
    // The courses follow the order of the dishes' servings, not that of the panels. The same names
    // recur in all three lists as plain strings, which the compiler can't check against each
    // other.
    static const Menu menu{
        .backgroundLayout = "sp_csb/gongzuo_hanbao_bj.csb",
        .counterLayout = "sp_csb/gongzuo_hanbao.csb",
        .ratingLayout = "sp_csb/gongzuo_hanbao_pingfen.csb",
        .panels = {"hanbao", "yinliao", "jiang", "shucai", "rou"},
        .courses = {{"hanbao", KEPT(XuQiuHanBao_hanbao), KEPT(XuanZeHanBao_hanbao), 0.1f},
                    {"shucai", KEPT(XuQiuShuCai_hanbao), KEPT(XuanZeShuCai_hanbao), 0.3f},
                    {"rou", KEPT(XuQiuRou_hanbao), KEPT(XuanZeRou_hanbao), 0.5f},
                    {"jiang", KEPT(XuQiuJiang_hanbao), KEPT(XuanZeJiang_hanbao), 0.7f},
                    {"yinliao", KEPT(XuQiuYinLiao_hanbao), KEPT(XuanZeYinLiao_hanbao), 0.7f}},
        .firstDish = hamburger,
        .secondDish = hotDog,
        .lesson = {{&XinShouManager::getHanbaoXinShouIndex, &XinShouManager::setHanbaoXinShouIndex},
                   kBurgerUnseen,
                   kBurgerDone,
                   &XinShouManager::addStepHanBao},
        .cheeringScore = 15,
    };
    return menu;
}

}  // namespace game
