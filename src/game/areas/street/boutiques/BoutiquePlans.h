/*
 * Holds the constant tables behind the boutique rooms. One Fitting describes one category of
 * goods, a shop's Fittings are gathered in an array, and its BoutiquePlan refers to that array
 * through a span, which stays valid because the constants live as long as the program. A view
 * hands its plan to build, which keeps the span; a tap or a try-on then finds its Fitting by
 * matching category with the name of the rack item, and tryOn carries out what the entry says. The
 * fields are given by position, so a {} stands wherever a later field is needed but an earlier one
 * is not.
 */
#pragma once

// What each of the eight boutiques sells, and how its model tries that on.

#include "game/areas/street/boutiques/Fitting.h"

namespace game::boutiques {

using enum Burst;
using enum Fitting::Covers;

// The paths pass through fittingFile, which puts "sp_zhuangban/" in front, so the folder is meant
// to appear twice: item 2 in colour 3 gives "sp_zhuangban/sp_zhuangban/sp1/sp_hunsha2_3.png". The
// tap mask names colour 1 outright, so a tap is tested against that picture whatever colour the
// rack shows.
inline constexpr Fitting kWeddingDress{"icon_langman_yifu",
                                       "lianyiqun",
                                       "sp_zhuangban/sp1/sp_hunsha{N}_{C}",
                                       Full,
                                       Both,
                                       "sp_zhuangban/sp1/sp_hunsha{N}_1"};
// The last two fields make tryOn dress a second node as well, "shoutao_hou", with its own file.
// The {} leaves the tap mask empty, so a tap is tested against the node itself and not against a
// picture.
inline constexpr Fitting kGloves{"icon_langman_shoutao", "shoutao", "sp1/sp_shoutao{N}", Short, Nothing, {}, true,
                                 "sp1/sp_shoutaohou{N}"};
inline constexpr Fitting kBouquet{"icon_langman_penhua", "penghua", "sp1/sp_peghua{N}"};
// Covers Nothing, so she keeps on whatever dress she is trying when the veil is added.
inline constexpr Fitting kVeil{"icon_langman_tousha", "tousha", "sp1/sp_tousha{N}", Full, Nothing, "sp1/sp_tousha{N}"};
inline constexpr Fitting kHairdo{"icon_langman_toufa", "toufa", "sp1/sp_toufa{N}", Short, Nothing, {}, true,
                                 "sp1/sp_toufahou{N}"};
inline constexpr Fitting kBridalOrnament{"icon_langman_toushi", "toushi", "sp1/sp_toushi{N}"};
inline constexpr Fitting kRomanticFittings[] = {kWeddingDress, kGloves, kBouquet, kVeil, kHairdo, kBridalOrnament};
// The word names two layouts: "sp_csb/buxingjie_langman.csb" for the room and
// "sp_csb/buxingjie_langman_juese.csb" for the model.
inline constexpr BoutiquePlan kRomanticPlan{Boutique::Romantic, "langman", kRomanticFittings};

inline constexpr Fitting kSummerDress{
    "icon_liangshuang_lianyiqun",     "lianyiqun", "sp_zhuangban/sp2/sp_lianyi{N}_{C}", Full, Both,
    "sp_zhuangban/sp2/sp_lianyi{N}_1"};
// Covers one half: trying it on takes off a dress but leaves a summer bottom on, and without such
// a bottom the everyday one comes back.
inline constexpr Fitting kSummerTop{
    "icon_liangshuang_shangyi",        "shangyi", "sp_zhuangban/sp2/sp_shangyi{N}_{C}", Full, Top,
    "sp_zhuangban/sp2/sp_shangyi{N}_1"};
inline constexpr Fitting kSummerBottom{
    "icon_liangshuang_xiayi",        "xiayi", "sp_zhuangban/sp2/sp_xiayi{N}_{C}", Full, Bottom,
    "sp_zhuangban/sp2/sp_xiayi{N}_1"};
// Front and back layers take the same file, so both nodes change together from hat to hat.
inline constexpr Fitting kSummerHat{"icon_liangshuang_maozi", "maozi", "sp2/sp_maozi{N}", Short, Nothing, {}, true,
                                    "sp2/sp_maozi{N}"};
inline constexpr Fitting kGlasses{"icon_liangshuang_yanjing", "yanjing", "sp2/sp_yanjing{N}"};
// With neither picture given, tryOn just shows the nodes "san" and "san_hou" as the layout draws
// them.
inline constexpr Fitting kParasol{"icon_liangshuang_san", "san", {}, Full, Nothing, {}, true};
inline constexpr Fitting kSummerFittings[] = {kSummerDress, kSummerTop, kSummerBottom, kSummerHat, kGlasses, kParasol};
inline constexpr BoutiquePlan kSummerPlan{Boutique::Summer, "liangshuang", kSummerFittings};

inline constexpr Fitting kSportsTop{"icon_yundong_shangyi", "shangyi", "sp_zhuangban/sp3/sp_shangyi{N}_{C}", Full, Top};
inline constexpr Fitting kSportsBottom{
    "icon_yundong_xiayi", "xiayi", "sp_zhuangban/sp3/sp_xiayi{N}_{C}", Full, Bottom, "sp_zhuangban/sp3/sp_xiayi{N}_1"};
inline constexpr Fitting kCap{"icon_yundong_maozi", "maozi", "sp3/sp_maozi{N}"};
// The sports view shows the ball by other means, but the entry is still needed: isHit refuses a
// rack item whose category has no Fitting.
inline constexpr Fitting kBall{"icon_yundong_qiu", "qiu"};
inline constexpr Fitting kSportsShoes{"icon_yundong_xie", "xie", "sp3/sp_xie{N}"};
inline constexpr Fitting kWristband{"icon_yundong_huwan", "huwan"};
// The two names are matched separately, category against the rack's nodes and node against the
// model's, so each must keep the spelling of its own layout.
inline constexpr Fitting kBat{"icon_yundong_banqiu", "bangqiu", {}, Full};
inline constexpr Fitting kSportsFittings[] = {kSportsTop, kSportsBottom, kCap, kBall, kSportsShoes, kWristband, kBat};
inline constexpr BoutiquePlan kSportsPlan{Boutique::Sports, "yundong", kSportsFittings};

inline constexpr Fitting kSpringDress{
    "icon_chunguniang_lianyiqun", "lianyiqun", "sp_zhuangban/sp5/sp_lianyi{N}_{C}", Full, Both, "sp5/sp_lianyi{N}"};
// Without "{N}" the colour alone picks the picture, so tryOn repaints all the rack's tops and not
// just the one tapped.
inline constexpr Fitting kSpringTop{"icon_chunguniang_shangyi", "shangyi", "sp_zhuangban/sp5/sp_shangyi{C}", Full, Top};
inline constexpr Fitting kSpringSkirt{"icon_chunguniang_xiayi", "xiayi", "sp_zhuangban/sp5/sp_xiayi{C}", Full, Bottom};
inline constexpr Fitting kSpringShoes{"icon_chunguniang_xiezi", "xie", "sp5/sp_xiezi{N}"};
inline constexpr Fitting kSpringOrnament{"icon_chunguniang_toushi", "toushi", "sp5/sp_toushi{N}"};
inline constexpr Fitting kCorsage{"icon_chunguniang_xionghua", "xionghua"};
inline constexpr Fitting kSpringFittings[] = {kSpringDress, kSpringTop,      kSpringSkirt,
                                              kSpringShoes, kSpringOrnament, kCorsage};
inline constexpr BoutiquePlan kSpringPlan{Boutique::Spring, "chunguniang", kSpringFittings};

inline constexpr Fitting kBallGown{"icon_wuhui_lianyiqun", "lianyiqun", "sp_zhuangban/sp6/sp_lifu{N}_{C}", Full, Both,
                                   "sp6/sp_lifu{N}"};
// One item of this category, kClutchBag, has a node of its own, which BuXingJieWuHuiView::addBao
// shows in place of this one.
inline constexpr Fitting kBag{"icon_wuhui_bao", "bao", "sp6/sp_bao{N}"};
inline constexpr Fitting kBallGownsFittings[] = {kBallGown, kBag};
inline constexpr BoutiquePlan kBallGownsPlan{Boutique::BallGowns, "wuhui", kBallGownsFittings};

inline constexpr Fitting kShoes{"icon_xie_xie", "xie", "sp7/sp_xie{N}"};
inline constexpr Fitting kShoesFittings[] = {kShoes};
inline constexpr BoutiquePlan kShoesPlan{Boutique::Shoes, "xie", kShoesFittings};

// There is no "{C}" in the picture, so the colour has no effect and the rack keeps its pictures
// when she tries a dress on.
inline constexpr Fitting kLuxuryDress{
    "icon_shechipin_lianyiqun", "lianyiqun", "sp9/sp_yifu{N}", Full, Both, "sp9/sp_yifu{N}"};
inline constexpr Fitting kLuxuryShoes{"icon_shechipin_xie", "xie"};
inline constexpr Fitting kLuxuryFittings[] = {kLuxuryDress, kLuxuryShoes};
inline constexpr BoutiquePlan kLuxuryPlan{Boutique::Luxury, "shechipin", kLuxuryFittings};

inline constexpr Fitting kWings{"icon_chibang_chibang", "chibang", "sp11/sp_chibang{N}", Full, Nothing,
                                "sp11/sp_chibang{N}"};
inline constexpr Fitting kWingsFittings[] = {kWings};
inline constexpr BoutiquePlan kWingsPlan{Boutique::Wings, "chibang", kWingsFittings};

}  // namespace game::boutiques
