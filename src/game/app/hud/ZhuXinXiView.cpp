/*
 * Shows the chosen girl's portrait with the player's level and progress, and the detective badge
 * with its own progress. Everything is read afresh from the managers in changeInfo, which runs
 * once on loading and again whenever a caller wants the display updated.
 */
#include "game/app/hud/ZhuXinXiView.h"

#include "engine/widgets/LoadingBar.h"
#include "game/areas/quests/QuestDialogs.h"
#include "game/areas/quests/ZhenTanManager.h"
#include "game/data/DataManager.h"
#include "game/data/economy/DengJiManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

namespace {
constexpr int kTopRank = 5;
}  // namespace

void ZhuXinXiView::onRun() {
    loadUI("sp_csb/zhuxinxi.csb", ALIGN_TOP_LEFT, SCALE_FIT);
    changeInfo();
}

bool ZhuXinXiView::onTouchBegan(const Touch& touch, Event&) {
    // The badge is offered to the guide with the step kStepOpenTitles; when it isn't admitted, the
    // touch is not claimed.
    setClickNode(XinShouManager::getInstance().admitOnlyAt(kStepOpenTitles, touch, ui("zhentan")));
    return getClickNode() != nullptr;
}

void ZhuXinXiView::onTouchEnded(const Touch&, Event&) {
    if (pressed("zhentan")) openDetectiveTitles();
}

void ZhuXinXiView::changeInfo() {
    const int girl = DataManager::getInstance().chosenGirl();
    ui<Sprite>("dengji/touxiang").setImage(format("sp_jia_zhuangshi/jia_ui/dengjijindu/tou_{}.png", girl));

    const DengJiManager& player = DengJiManager::getInstance();
    ui<NumberLabel>("dengji/dengji").setNumber(player.getLevel());
    ui<LoadingBar>("dengji/bar").setPercent(static_cast<float>(player.getJingYan()));

    const ZhenTanManager& detective = ZhenTanManager::getInstance();
    // Level 0 gives picture 1, level 3 gives picture 4, and level 5 or above gives picture 6, so
    // the file number stays within 1 to 6.
    const int badge = std::clamp(detective.getLevel(), 0, kTopRank) + 1;
    ui<Sprite>("zhentan/zhentan")
        .setImage(format("sp_jia_zhuangshi/jia_ui/zhentanjindu/zhentantubiao_dengji{}.png", badge));
    ui<LoadingBar>("zhentan/bar").setPercent(static_cast<float>(detective.getJingYan()));
}

}  // namespace game
