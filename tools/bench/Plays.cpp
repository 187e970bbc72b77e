// The screens as a child plays them, and the girl as she is dressed up.

#include "bench/Tour.h"
#include "game/app/layers/Main2Layer.h"
#include "game/areas/home/garden/GardenDoor.h"
#include "game/areas/home/garden/Growth.h"
#include "game/areas/street/Shops.h"
#include "game/areas/work/cooking/GongZuoBingJiLingView.h"
#include "game/areas/work/cooking/GongZuoHanBaoView.h"
#include "game/data/economy/Catalogue.h"

#include <algorithm>

using namespace game;

namespace bench {

namespace {

/// A swipe across the window and back, as over a street or a map.
Hand swipes(std::initializer_list<std::pair<engine::Vec2, engine::Vec2>> ways) {
    Hand hand;
    for (const auto& [from, to] : ways) hand.push_back({{{"", from}, {"", to}}, 0.4});
    return hand;
}

template <class Counter>
void openCounter() {
    Main2Layer::getInstance().addUINode(engine::make<Counter>(), true);
}

const std::vector<Worn> kBride{
    {"icon_langman_yifu", 1, 1}, {"icon_langman_tousha", 2},      {"icon_langman_shoutao", 1},
    {"icon_langman_penhua", 1},  {"icon_langman_toufa", 3},       {"icon_langman_toushi", 3},
    {"icon_shechipin_xie", 1},   {"icon_shoushi_erhuan", 8},      {"icon_shoushi_xianglian", 2},
    {"icon_chibang_chibang", 1}, {"icon_liangshuang_yanjing", 1}, {"icon_yundong_huwan", 1},
};
const std::vector<Worn> kBallGown{
    {"icon_wuhui_lianyiqun", 3, 9},
    {"icon_wuhui_bao", 2},
    {"icon_xie_xie", 3},
    {"icon_shoushi_erhuan", 6},
    {"icon_shoushi_xianglian", 4},
    {"icon_chibang_chibang", 3},
    {"icon_liangshuang_maozi", 2},
    {"icon_langman_tousha", 1},
    {"icon_langman_shoutao", 2},
    {"icon_liangshuang_yanjing", 4},
    {"icon_chunguniang_xionghua", 1},
    {"icon_yundong_huwan", 1},
};
const std::vector<Worn> kSpringDress{
    {"icon_chunguniang_lianyiqun", 1, 3},
    {"icon_chunguniang_xiezi", 2},
    {"icon_chunguniang_toushi", 1},
    {"icon_chunguniang_xionghua", 1},
    {"icon_langman_penhua", 2},
    {"icon_liangshuang_san", 1},
    {"icon_yundong_qiu", 1},
    {"icon_shoushi_erhuan", 3},
    {"icon_shoushi_xianglian", 1},
    {"icon_chibang_chibang", 2},
    {"icon_langman_toufa", 2},
    {"icon_yundong_huwan", 1},
};

bool sellsColours(const Shop& shop) {
    return std::ranges::any_of(catalogue(), [&](const Category& category) {
        return category.shop == shop.key &&
               std::ranges::any_of(category.items, [](const Category::Item& item) { return !item.colours.empty(); });
    });
}

/// Taps goods on the rack, just above their price tags, a colour in the dialog that opens if there are colours, and the
/// floor; and drags the rack on, and back.
Hand tryingOn(const Shop& shop) {
    const Place item{"goumai/*/price", {0.5f, 2.5f}};
    const Place floor{"", {0.3f, 0.02f}};
    Hand hand{{{item}, 0.6}, {{floor}, 0.6}, {{{"", {0.8f, 0.5f}}, {"", {0.4f, 0.5f}}}, 0.6},
              {{item}, 0.6}, {{floor}, 0.6}, {{{"", {0.3f, 0.5f}}, {"", {0.6f, 0.5f}}}, 0.6}};
    if (sellsColours(shop)) hand.insert(hand.begin() + 1, {{{"GouMaiView/yanse/*#2"}}, 0.3});
    return hand;
}

/// The jeweller's cards hold a pair each: she taps the upper and the lower one, and leafs on.
const Hand kTryingOnJewels{{{{"BuXingJieShouShiIconView", {0.4f, 0.85f}}}, 0.6},
                           {{{"BuXingJieShouShiIconView", {0.4f, 0.35f}}}, 0.6},
                           {{{"quyu", {0.9f, 0.5f}}, {"quyu", {0.3f, 0.5f}}}, 0.6},
                           {{{"BuXingJieShouShiIconView", {0.4f, 0.85f}}}, 0.6},
                           {{{"quyu", {0.2f, 0.5f}}, {"quyu", {0.6f, 0.5f}}}, 0.6}};

/// Each shop, tried on in.
std::vector<Play> boutiques() {
    std::vector<Play> plays;
    for (const Shop& shop : kShops) {
        plays.push_back({std::string(shop.key) + "-trying-on",
                         {std::string(shop.key), SCENE_BUXINGJIE, shop.plate},
                         shop.plate == kJewelleryPlate ? kTryingOnJewels : tryingOn(shop)});
    }
    return plays;
}

/// The stage opens with an offer of other apps, which she closes to watch the show.
const Hand kClosingTheOffer{{{{"CaiNiXiHuanView/btn_close"}}, 1}};

/// An ice cream in a cup and one in a cone, a child's choice each, then the rating.
const Hand kIceCreams{{{{"beizi/*#1"}}}, {{{"qiu/*#2"}}},    {{{"jiang/*#3"}}}, {{{"binggan/*#4"}}, 9},
                      {{{"beizi/*#2"}}}, {{{"naiyou/*#5"}}}, {{{"jiang/*#1"}}}, {{{"binggan/*#2"}}, 9}};
/// A hamburger and a hot dog.
const Hand kHamburgers{{{{"hanbao/*#1"}}},     {{{"shucai/*#2"}}},    {{{"rou/*#3"}}},    {{{"jiang/*#1"}}},
                       {{{"yinliao/*#2"}}, 9}, {{{"hanbao/*#2"}}},    {{{"shucai/*#1"}}}, {{{"rou/*#1"}}},
                       {{{"jiang/*#3"}}},      {{{"yinliao/*#4"}}, 9}};

/// Sows the empty pot, waters the thirsty one and sprays the weedy one, and taps them all.
const Hand kGardening{{{{"pen#1"}}, 0.6},
                      {{{"HuaYuanZhongZiView/icon#2"}}, 1.5},
                      {{{"shuihu"}, {"shuihu", {0.5f, 1.6f}}, {"pen#2", {1.2f, 1}}, {"pen#3", {1.2f, 1}}}, 1.5},
                      {{{"pen#3"}}, 0.6},
                      {{{"chucao/icon#3"}}, 2},
                      {{{"pen#2"}}, 1}};

const Saved kGarden{
    {"dengji", 5},
    {"jinbi", 50'000},
    {"hua_id_2_leixing", 4},
    {"hua_id_2_jieduan", kSeedling},
    {"hua_id_2_zuzhi", kWater},
    {"hua_id_3_leixing", 3},
    {"hua_id_3_jieduan", kBud},
    {"hua_id_3_zuzhi", kWeeds},
    {"hua_id_3_zuzhi_id", 3},
    {"goumai_icon_huadian_zhongzi_id_2_yanse_0_open", 1},
    {"goumai_icon_huadian_zhongzi_id_2_yanse_0_shuliang", 99},
    {"goumai_icon_huadian_chucaoji_id_3_yanse_0_open", 1},
    {"goumai_icon_huadian_chucaoji_id_3_yanse_0_shuliang", 99},
};

}  // namespace

const std::vector<Play>& everyPlay() {
    static const std::vector<Play> plays = [] {
        std::vector<Play> all;
        for (const Screen& screen : everyScreen()) all.push_back({screen.name, screen});
        const Screen home{"home", SCENE_JIA};
        const Screen stage{"stage", SCENE_PAIDUI};
        std::vector<Play> played{
            {"street-scrolled",
             {"street", SCENE_BUXINGJIE},
             swipes({{{0.85f, 0.5f}, {0.15f, 0.55f}},
                     {{0.8f, 0.4f}, {0.3f, 0.5f}},
                     {{0.2f, 0.5f}, {0.9f, 0.5f}},
                     {{0.15f, 0.6f}, {0.75f, 0.5f}}})},
            {"map-scrolled",
             {"map", SCENE_DITU},
             swipes({{{0.8f, 0.7f}, {0.2f, 0.3f}},
                     {{0.3f, 0.3f}, {0.7f, 0.8f}},
                     {{0.9f, 0.5f}, {0.1f, 0.5f}},
                     {{0.2f, 0.6f}, {0.8f, 0.4f}}})},
            {"spa-dragged",
             {"spa", SCENE_SPA},
             {{{{"SpaToolView/xifaye"},
                {"SpaToolView/xifaye", {0.5f, 1.4f}},
                {"mianmo", {0.2f, 0.8f}},
                {"mianmo", {0.8f, 0.8f}},
                {"mianmo", {0.8f, 0.3f}},
                {"mianmo", {0.2f, 0.3f}}},
               1.2}}},
            {"home-bride", home, {}, kBride},
            {"home-ball-gown", home, {}, kBallGown},
            {"home-spring-dress", home, {}, kSpringDress},
            {"stage-bride", stage, kClosingTheOffer, kBride},
            {"stage-ball-gown", stage, kClosingTheOffer, kBallGown},
            {"stage-spring-dress", stage, kClosingTheOffer, kSpringDress},
            {"garden-played", {"garden", SCENE_JIA, Boutique::None, openGardenDoor}, kGardening, {}, kGarden},
            {"ice-cream-played",
             {"ice-cream", SCENE_GONGZUO, Boutique::None, openCounter<GongZuoBingJiLingView>},
             kIceCreams},
            {"hamburgers-played",
             {"hamburgers", SCENE_GONGZUO, Boutique::None, openCounter<GongZuoHanBaoView>},
             kHamburgers},
        };
        for (Play& play : boutiques()) played.push_back(std::move(play));
        for (Play& play : played) all.push_back(std::move(play));
        return all;
    }();
    return plays;
}

Saved everySaved() {
    Saved saved;
    for (const Play& play : everyPlay()) saved.insert(saved.end(), play.saved.begin(), play.saved.end());
    return saved;
}

}  // namespace bench
