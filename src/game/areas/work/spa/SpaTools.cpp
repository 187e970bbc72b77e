/*
 * Holds the table behind the spa's tray, tying each tool's node to the picture on the finger, the
 * treatment run on each move, the point where it works and the spray it gives off. SpaToolView
 * finds an entry by name and flags it by position, so names must be unique: the five showers share
 * a picture and a spray but need their own names to reach different treatments.
 */
#include "game/areas/work/spa/SpaTools.h"

#include "game/areas/work/spa/Treatments.h"

namespace game::spa {

namespace {

constexpr std::string_view kShower = "sp_spa/sy/sp_huasa.png";
constexpr std::string_view kSponge = "sp_spa/sy/sp_haimian.png";
constexpr std::string_view kHand = "sp_spa/sy/sp_shou.png";

// Used both as the tip and as the origin of the water, so the spray leaves the picture at the
// point that rinses.
constexpr Vec2 kShowerHead{0.5f, 0.74f};
constexpr Vec2 kTopLeft{0, 1};
constexpr float kSlim = 0.8f;

constexpr Spray kWater{.particles = "particle/huazhuang/pentou.plist", .from = kShowerHead, .loop = "pentou.mp3"};
// The defaults place these in the middle and behind the picture, and without a loop no sound is
// started or stopped.
constexpr Spray kBubbles{.particles = "sp_spa/particle_pp.plist"};
constexpr Spray kWarmAir{.particles = "particle/huazhuang/chuifengji.plist",
                         .from = {0.1f, 0.83f},
                         .behind = false,
                         .rotation = -30,
                         .loop = "chuifengji.mp3"};
constexpr Spray kSteam{.particles = "particle/huazhuang/zhenglianqi.plist",
                       .from = {0.32f, 0.84f},
                       .behind = false,
                       .loop = "zhenglianqi.mp3"};
constexpr Spray kPowder{
    .particles = "particle/huazhuang/fendi.plist", .from = {0.36f, 0.68f}, .loop = "lizilingling.mp3"};
constexpr Spray kSparkles{.particles = "particle/huazhuang/ccshuang.plist", .loop = "lizilingling.mp3"};

}  // namespace

// An entry with nullptr for its work, such as geli, leaves the girl as she is but still counts
// towards the reward. With fewer than 22 entries the array would end in nameless ones, whose flags
// the reward would wait for all the same.
const std::array<Tool, kToolCount> kTools{{
    {"xifaye", "sp_spa/sy/paopaosy.png", lather},
    {"pentou1", kShower, rinseShampoo, kShowerHead, kWater},
    {"hufasu", kHand, condition, kMiddle, kBubbles},
    {"pentou2", kShower, rinseConditioner, kShowerHead, kWater},
    {"chuifengji", "sp_spa/sy/sp_chuifeng.png", blowDry, {0.65f, 0.83f}, kWarmAir},
    {"faqia", "sp_spa/sy/sp_toutao.png", putOnHairBand},
    {"ximiannai", kSponge, cleanse},
    {"pentou3", kShower, rinseCleanser, kShowerHead, kWater},
    {"maojin", "sp_spa/sy/sp_maojin.png", towelDry},
    {"fencizhen", "sp_spa/sy/sp_fencizhen.png", popPimples, kTopLeft, {}, kSlim},
    {"mianbang", "sp_spa/sy/sp_mianbang.png", swab, {0.13f, 0.74f}, {}, kSlim},
    {"xiaodushui", "sp_spa/sy/sp_mianqiu.png", disinfect},
    {"hulishuang", kSponge, dabCream},
    {"yantie", "", layEyePatch},
    {"pentou4", kShower, rinseCream, kShowerHead, kWater},
    {"zhenglianqi", "", nullptr, kMiddle, kSteam},
    {"mianmo", kHand, paintMask},
    {"shuiguopian", "", layFruit},
    {"pentou5", kShower, washMask, kShowerHead, kWater},
    {"jianzi", "sp_spa/sy/sp_jian1.png", trimBrows, kTopLeft},
    {"fendi", "sp_spa/sy/sp_shua.png", nullptr, kMiddle, kPowder},
    {"geli", kSponge, nullptr, kMiddle, kSparkles},
}};

}  // namespace game::spa
