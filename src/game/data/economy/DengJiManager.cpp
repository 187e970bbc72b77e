/*
 * Adds experience with its flying effect, turns a full bar into a level, and saves the result. The
 * first levels also advance achievements.
 */
#include "game/data/economy/DengJiManager.h"

#include "engine/scene/Label.h"
#include "game/app/hud/ZhuRenWuView.h"
#include "game/app/hud/ZhuXinXiView.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/data/LocalManager.h"
#include "game/data/Saturated.h"
#include "game/data/achievements/ChengJiuManager.h"
#include "game/data/economy/LevelEffects.h"

namespace game {

namespace {
/// The first levels come faster, and each of them is an achievement.
constexpr int kEarlyLevels = 10;
// 64 bits wide, so that the product with the points cannot overflow before saturatedSum() limits
// it.
constexpr std::int64_t kEarlyBonus = 3;
}  // namespace

void DengJiManager::addJingYan(int points) {
    sendExperience("ui/huang_texture.plist", &XinXiLayer::tasks().ui("renwu"), &XinXiLayer::card().ui("dengji/bar"));
    setJingYan(saturatedSum(getJingYan(), getLevel() < kEarlyLevels ? kEarlyBonus * points : points));
    if (getJingYan() >= kLevelExperience) {
        // The surplus is dropped, not carried over. The level goes up before it is compared, so
        // reaching level 10 still counts for achievement 10, while level 11 counts for none.
        setJingYan(0);
        setLevel(saturatedSum(getLevel(), 1));
        if (getLevel() <= kEarlyLevels) ChengJiuManager::getInstance().changeChengJiu(getLevel(), 1);
        showLevelNotice("sp_csb/dengji_dedao.csb", "dengji", 1.7f, 1.4f)
            .child<NumberLabel>("dengji")
            .setNumber(getLevel());
    }
    LocalManager::getInstance().writeLocal_DengJi();
}

}  // namespace game
