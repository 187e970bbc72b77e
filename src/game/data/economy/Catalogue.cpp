/*
 * Holds one constant table of goods, grouped into categories, and the style and colour numbers
 * that its rows are written in. Goods are named elsewhere by category key, item number and colour
 * number. An item does not store its own number: it is simply its place in the category, counted
 * from 1. The keys tie the table to GouMaiManager, whose lists decide by key which wallet pays,
 * which goods last for several uses and which achievement a purchase advances. The style and
 * colour numbers lead to pictures, through stylePicture() and swatchPicture(). A changed key,
 * number or order therefore reaches well beyond this table.
 */
#include "game/data/economy/Catalogue.h"

namespace game {

namespace {

// clang-format off
enum Style {
    // The numbers matter, not just the names: stylePicture() puts them into the file name of the
    // badge, so kElegant is shuxing1.png and kOcean, the tenth, is shuxing10.png. Counting starts
    // at 1 to match those files. A name put in or taken out here would shift all that follow and
    // give them one another's badges. The enum is unscoped on purpose of use: its values turn into
    // int by themselves, which lets the rows below fill the std::vector<int> of styles without
    // casts.
    kElegant = 1, kSunny, kPlayful, kFlowery, kSweet, kMoonlit, kFruity, kCute, kParty, kOcean,
    // The count runs on from the line above, so kCool is 11 and kRainbow is 20, the last of the
    // twenty badges. A further style belongs at the end, as number 21, and needs a shuxing21.png
    // to go with it. The order in which a row lists its styles is the order in which an item card
    // shows them, after the colour's swatch if there is one: the first wings, {kFairy, kRomantic},
    // show shuxing19.png and then shuxing14.png. A card has a fixed strip of places, and badges
    // beyond the last place are not shown.
    kCool, kSnowy, kSporty, kRomantic, kMusical, kRoyal, kRibbons, kSparkly, kFairy, kRainbow,
};
// These numbers name the swatches: kWhite is yanse1.png and kWood, the eleventh, is yanse11.png.
// They start at 1 because 0 stands for an item without colours, in the ownership records as well
// as on the item card, which shows a swatch only for a colour above 0. A colour's number is not
// its position in an item's list, and the list pictures go by the position. The first romantic
// dress comes in {kWhite, kPink, kYellow, kLilac}: its lilac is fourth in the list but has swatch
// 6. Reordering such a list changes which picture belongs to which colour, while the swatches stay
// right.
enum Colour { kWhite = 1, kMint, kPink, kOrange, kTeal, kLilac, kSky, kYellow, kRed, kCocoa, kWood };
// clang-format on

}  // namespace

// The table is a function-local static, built on the first call and kept until the program ends,
// so callers may hold on to the reference. New items go at the end of a category: one put in the
// middle would renumber those after it, and an ownership record found by key, number and colour
// would then mean other goods. Parts left out at the end of an item are empty, so {1200} has
// neither styles nor colours, but furniture needs the {} before its colours, or they would be read
// as styles. Prices carry no currency: earrings cost coins although they share a shop with make-up
// sold for stars.
const std::vector<Category>& catalogue() {
    // A category is its key, its shop and its list picture; an item is {price, {styles}, {colours}}.
    // clang-format off
    static const std::vector<Category> categories = {
        // The romantic boutique.
        {"icon_langman_yifu", "buxingjie_langman", "sp_zhuangban/sp_zhuangban_ui/sp1/sp_hunsha{}_ui{}.png", {
            {1080, {kRomantic, kElegant}, {kWhite, kPink, kYellow, kLilac}},
            {1440, {kRomantic}, {kSky, kPink, kYellow, kLilac}},
            {1800, {kRomantic, kSparkly}, {kWhite, kYellow}},
            {2160, {kParty, kRibbons}, {kWhite, kRed}}}},
        {"icon_langman_penhua", "buxingjie_langman", "sp_zhuangban/sp_zhuangban_ui/sp1/sp_peghua_ui{}.png", {
            {120, {kElegant, kSunny}},
            {190, {kPlayful, kFlowery}},
            {260, {kPlayful, kFlowery}}}},
        {"icon_langman_shoutao", "buxingjie_langman", "sp_zhuangban/sp_zhuangban_ui/sp1/sp_shoutao_ui{}.png", {
            {120, {kSweet}},
            {190, {kSunny, kSparkly}}}},
        {"icon_langman_tousha", "buxingjie_langman", "sp_zhuangban/sp_zhuangban_ui/sp1/sp_tousha_ui{}.png", {
            {120, {kSweet}},
            {190, {kRomantic}},
            {260, {kFairy}}}},
        {"icon_langman_toufa", "buxingjie_langman", "sp_zhuangban/sp_zhuangban_ui/sp1/sp_toufa_ui{}.png", {
            {120, {kSunny, kCute}},
            {190, {kFlowery, kCool}},
            {260, {kRomantic}}}},
        {"icon_langman_toushi", "buxingjie_langman", "sp_zhuangban/sp_zhuangban_ui/sp1/sp_toushi_ui{}.png", {
            {120, {kSweet}},
            {190, {kFairy}},
            {260, {kRomantic, kRainbow}}}},

        // The summer boutique.
        {"icon_liangshuang_maozi", "buxingjie_liangshuang", "sp_zhuangban/sp_zhuangban_ui/sp2/sp_maozi_ui{}.png", {
            {120, {kSunny, kCute}},
            {190, {kCool}},
            {260, {kElegant}}}},
        {"icon_liangshuang_shangyi", "buxingjie_liangshuang",
         "sp_zhuangban/sp_zhuangban_ui/sp2/sp_shangyi{}_ui{}.png", {
            {540, {kSunny, kPlayful}, {kLilac, kMint, kSky, kYellow}},
            {630, {kFlowery}, {kSky, kPink, kMint, kYellow}},
            {360, {kSunny, kCool}, {kMint, kYellow, kRed, kPink}},
            {540, {kCute}, {kSky, kRed, kYellow, kMint}}}},
        {"icon_liangshuang_xiayi", "buxingjie_liangshuang", "sp_zhuangban/sp_zhuangban_ui/sp2/sp_xiayi{}_ui{}.png", {
            {360, {kFruity}, {kYellow, kPink, kSky}},
            {540, {kFlowery}, {kSky, kMint, kYellow}},
            {470, {kPlayful}, {kPink, kLilac, kYellow}}}},
        {"icon_liangshuang_lianyiqun", "buxingjie_liangshuang",
         "sp_zhuangban/sp_zhuangban_ui/sp2/sp_lianyi{}_ui{}.png", {
            {540, {kPlayful, kSweet}, {kRed, kSky, kLilac}},
            {620, {kSporty}, {kLilac, kMint, kSky}},
            {900, {kSweet, kFruity}, {kMint, kPink, kLilac}}}},
        {"icon_liangshuang_yanjing", "buxingjie_liangshuang", "sp_zhuangban/sp_zhuangban_ui/sp2/sp_yanjing_ui{}.png", {
            {120, {kSunny, kRomantic}},
            {190, {kSunny}},
            {260, {kCool}},
            {330, {kParty, kCool}}}},
        {"icon_liangshuang_san", "buxingjie_liangshuang", "sp_zhuangban/sp_zhuangban_ui/sp2/sp_san_ui.png", {
            {120, {kSunny, kCute}}}},

        // The sports boutique.
        {"icon_yundong_qiu", "buxingjie_yundong", "sp_zhuangban/sp_zhuangban_ui/sp3/sp_qiu_ui{}.png", {
            {120, {kPlayful, kCool}},
            {190, {kSporty}},
            {260, {kSunny, kPlayful}}}},
        {"icon_yundong_huwan", "buxingjie_yundong", "sp_zhuangban/sp_zhuangban_ui/sp3/sp_huwan_ui.png", {
            {120, {kSunny, kMoonlit}}}},
        {"icon_yundong_maozi", "buxingjie_yundong", "sp_zhuangban/sp_zhuangban_ui/sp3/sp_maozi_ui{}.png", {
            {120, {kSporty}},
            {190, {kSweet}}}},
        {"icon_yundong_xie", "buxingjie_yundong", "sp_zhuangban/sp_zhuangban_ui/sp3/sp_xie_ui{}.png", {
            {120, {kSweet}},
            {190, {kPlayful, kSporty}},
            {260, {kPlayful, kSporty}}}},
        {"icon_yundong_banqiu", "buxingjie_yundong", "sp_zhuangban/sp_zhuangban_ui/sp3/sp_bangqiu_ui.png", {
            {120, {kCute}}}},
        {"icon_yundong_shangyi", "buxingjie_yundong", "sp_zhuangban/sp_zhuangban_ui/sp3/sp_shangyi{}_ui{}.png", {
            {180, {kPlayful}, {kSky, kMint}},
            {300, {kMoonlit}, {kYellow, kSky}},
            {420, {kSporty, kMusical}, {kPink, kYellow}}}},
        {"icon_yundong_xiayi", "buxingjie_yundong", "sp_zhuangban/sp_zhuangban_ui/sp3/sp_xiayi{}_ui{}.png", {
            {180, {kCute, kRainbow}, {kPink, kSky}},
            {300, {kSporty}, {kMint, kRed}},
            {420, {kCool}, {kPink, kSky}}}},

        // The spring-girl boutique.
        {"icon_chunguniang_lianyiqun", "buxingjie_chunguniang",
         "sp_zhuangban/sp_zhuangban_ui/sp5/sp_lianyi{}_ui{}.png", {
            {900, {kFlowery}, {kPink, kSky}},
            {540, {kRibbons}, {kPink, kSky}}}},
        {"icon_chunguniang_shangyi", "buxingjie_chunguniang", "sp_zhuangban/sp_zhuangban_ui/sp5/sp_shangyi_ui{}.png", {
            {360, {kMusical}, {kLilac, kMint}}}},
        {"icon_chunguniang_xiayi", "buxingjie_chunguniang", "sp_zhuangban/sp_zhuangban_ui/sp5/sp_xiayi_ui{}.png", {
            {360, {kPlayful, kRainbow}, {kRed, kSky}}}},
        {"icon_chunguniang_toushi", "buxingjie_chunguniang", "sp_zhuangban/sp_zhuangban_ui/sp5/sp_toushi_ui{}.png", {
            {120, {kFairy}},
            {190, {kParty}}}},
        {"icon_chunguniang_xionghua", "buxingjie_chunguniang", "sp_zhuangban/sp_zhuangban_ui/sp5/sp_xionghua_ui.png", {
            {120, {kRomantic}}}},
        {"icon_chunguniang_xiezi", "buxingjie_chunguniang", "sp_zhuangban/sp_zhuangban_ui/sp5/sp_xiezi_ui{}.png", {
            {120, {kPlayful}},
            {190, {kCute}},
            {260, {kCute}}}},

        // The ball-gown boutique.
        {"icon_wuhui_lianyiqun", "buxingjie_wuhui", "sp_zhuangban/sp_zhuangban_ui/sp6/sp_lifu{}_ui{}.png", {
            {1080, {kElegant, kFruity}, {kYellow, kLilac, kPink}},
            {540, {kRoyal}, {kSky, kPink, kYellow}},
            {1440, {kRibbons}, {kPink, kRed, kLilac}},
            {900, {kOcean}, {kSky, kYellow, kMint}},
            {1080, {kMoonlit, kMusical}, {kLilac, kMint, kSky}}}},
        {"icon_wuhui_bao", "buxingjie_wuhui", "sp_zhuangban/sp_zhuangban_ui/sp6/sp_bao_ui{}.png", {
            {1200, {kSweet}},
            {1900, {kCute}},
            {2600, {kRibbons}},
            {3300, {kPlayful}}}},

        // The shoe boutique.
        {"icon_xie_xie", "buxingjie_xie", "sp_zhuangban/sp_zhuangban_ui/sp7/sp_xie_ui{}.png", {
            {120, {kCool}},
            {190, {kRoyal}},
            {260, {kRainbow}},
            {330, {kMoonlit}},
            {400, {kSunny}},
            {470, {kFruity, kRibbons}},
            {540, {kCute}}}},

        // The luxury boutique.
        {"icon_shechipin_lianyiqun", "buxingjie_shechipin", "sp_zhuangban/sp_zhuangban_ui/sp9/sp_yifu_ui{}.png", {
            {1080, {kCool, kFairy}},
            {1440, {kElegant, kRoyal}},
            {540, {kRainbow}}}},
        {"icon_shechipin_xie", "buxingjie_shechipin", "sp_zhuangban/sp_zhuangban_ui/sp9/sp_xie_ui.png", {
            {120, {kElegant}}}},

        // The wings boutique.
        {"icon_chibang_chibang", "buxingjie_chibang", "sp_zhuangban/sp_zhuangban_ui/sp11/sp_chibang_ui{}.png", {
            {1200, {kFairy, kRomantic}},
            {1900, {kFairy, kElegant}},
            {2600, {kFairy, kSparkly}},
            {3300, {kFairy, kSnowy}}}},

        // The jeweller.
        {"icon_shoushi_erhuan", "buxingjie_shoushi", "sp_zhuangban/sp_zhuangban_ui/sp10/sp_erhuan_ui{}.png", {
            {120, {kFlowery}},
            {190, {kMoonlit}},
            {260, {kCute}},
            {330, {kOcean}},
            {400, {kSnowy}},
            {470, {kRomantic}},
            {540, {kRoyal}},
            {610, {kSparkly}}}},
        {"icon_shoushi_xianglian", "buxingjie_shoushi", "sp_zhuangban/sp_zhuangban_ui/sp10/sp_xianglian_ui{}.png", {
            {120, {kPlayful}},
            {190, {kSweet}},
            {260, {kFruity}},
            {330, {kParty}},
            {400, {kCool}},
            {470, {kSporty}},
            {540, {kMusical}},
            {610, {kRibbons}},
            {680, {kSparkly}}}},

        // The pet shop.
        {"icon_chongwu", "chongwu", "sp_zhuangban/sp_zhuangban_ui/sp4/sp_chongwu_ui{}.png", {
            {1200}, {1800}, {3600}, {7200}}},

        // The flower shop.
        {"icon_huadian_zhongzi", "huadian", "", {  // seeds
            {120}, {190}, {260}, {330}, {400}, {470}, {540}, {610}}},
        {"icon_huadian_feiliao", "huadian", "", {  // fertiliser
            {120}, {120}, {120}, {120}, {120}, {120}, {120}, {120}}},
        {"icon_huadian_chucaoji", "huadian", "", {  // weed killer
            {240}, {240}, {240}, {240}}},
        {"icon_huadian_shachongji", "huadian", "", {  // pesticide
            {240}, {240}, {240}, {240}}},
        {"icon_huadian_huapen", "huadian", "", {  // flower pot
            {240}, {240}, {240}, {240}, {240}, {240}, {240}, {240}}},

        // The renovation street.
        {"icon_zhuangxiu_shafa", "zhuangxiu_shafa", "sp_jia_zhuangshi/zhuangshi_ui/sp_shafa{}_ui{}.png", {
            {1200, {}, {kSky, kWood, kLilac}},
            {1800, {}, {kPink, kSky, kLilac}},
            {3000, {}, {kPink, kMint, kSky}},
            {3840, {}, {kLilac, kSky, kTeal}}}},
        {"icon_zhuangxiu_guizi", "zhuangxiu_jiaju", "sp_jia_zhuangshi/zhuangshi_ui/sp_guizi{}_ui{}.png", {
            {720, {}, {kLilac, kCocoa}},
            {1200, {}, {kWood, kLilac}},
            {2400, {}, {kWood, kSky}}}},
        {"icon_zhuangxiu_chuangtougui", "zhuangxiu_jiaju", "sp_jia_zhuangshi/zhuangshi_ui/sp_shuzhuangtai{}_ui{}.png", {
            {720, {}, {kWood, kMint}},
            {960, {}, {kWood, kPink}},
            {2400, {}, {kLilac, kSky}}}},
        {"icon_zhuangxiu_jiazi", "zhuangxiu_jiaju", "sp_jia_zhuangshi/zhuangshi_ui/sp_yijia{}_ui{}.png", {
            {360, {}, {kPink, kLilac}},
            {600, {}, {kWood, kPink}},
            {1200, {}, {kLilac, kCocoa}}}},
        {"icon_zhuangxiu_qiang", "zhuangxiu_qiang", "sp_jia_zhuangshi/zhuangshi_ui/sp_qiang_ui{}.png", {
            {240}, {720}, {960}, {2160}}},
        {"icon_zhuangxiu_ditan", "zhuangxiu_zhuangshi", "sp_jia_zhuangshi/zhuangshi_ui/sp_ditang_ui{}.png", {
            {240}, {480}, {720}, {1440}, {1440}}},
        {"icon_zhuangxiu_deng", "zhuangxiu_zhuangshi", "sp_jia_zhuangshi/zhuangshi_ui/sp_qiangdeng_ui{}.png", {
            {240}, {720}, {960}}},

        // The make-up studio. Make-up is priced in stars.
        {"icon_huazhuang_meimao", "huazhuang", "", {  // eyebrows
            {1}, {3}, {5}, {7}, {9}, {11}, {13}, {15}}},
        {"icon_huazhuang_yanjing", "huazhuang", "", {  // eyes
            {1}, {3}, {5}, {7}, {9}, {11}, {13}, {15}}},
        {"icon_huazhuang_yanxian", "huazhuang", "", {  // eyeliner
            {2}, {4}, {6}, {8}, {10}, {12}, {14}, {16}}},
        {"icon_huazhuang_yanying", "huazhuang", "", {  // eyeshadow
            {2}, {4}, {6}, {8}, {10}, {12}, {14}, {16}}},
        {"icon_huazhuang_jiemao", "huazhuang", "", {  // eyelashes
            {2}, {4}, {6}, {8}, {10}, {12}, {14}, {16}}},
        {"icon_huazhuang_saihong", "huazhuang", "", {  // blush
            {2}, {4}, {6}, {8}, {10}, {12}, {14}, {16}}},
        {"icon_huazhuang_kouhong", "huazhuang", "", {  // lipstick
            {2}, {4}, {6}, {8}, {10}, {12}, {14}, {16}}},
        {"icon_huazhuang_erhuan", "huazhuang", "", {  // earrings
            {120}, {190}, {260}, {330}, {400}, {470}, {540}, {610}}},
        {"icon_huazhuang_xianglian", "huazhuang", "", {  // necklace
            {120}, {190}, {260}, {330}, {400}, {470}, {540}, {610}, {680}}},
    };
    // clang-format on
    return categories;
}

}  // namespace game
