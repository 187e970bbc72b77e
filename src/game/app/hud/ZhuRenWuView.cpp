/*
 * Shows the task and case buttons, makes them shake and sparkle, and opens the matching dialog on
 * release. The touch handlers work as a pair: the first stores the pressed button, the second acts
 * on it. Visibility is worked out in changeInfo from the quest managers and the guide.
 */
#include "game/app/hud/ZhuRenWuView.h"

#include "game/areas/quests/QuestDialogs.h"
#include "game/areas/quests/RenWuManager.h"
#include "game/areas/quests/ZhenTanManager.h"
#include "game/framework/effects/EffectManager.h"
#include "game/framework/effects/ParManager.h"
#include "game/framework/guide/XinShouManager.h"

namespace game {

void ZhuRenWuView::onRun() {
    loadUI("sp_csb/zhurenwu.csb", ALIGN_TOP_LEFT, SCALE_FIT);
    for (const std::string_view button : {"renwu", "zhentan_renwu"}) {
        EffectManager::getInstance().playShake(ui(button));
        ParManager::getInstance().addNodeParticle("sp_sy_ui/particle_xf.plist", ui(button));
    }
    changeInfo();
}

bool ZhuRenWuView::onTouchBegan(const Touch& touch, Event&) {
    XinShouManager& guide = XinShouManager::getInstance();
    if (guide.isRunning()) {
        // While the guide runs, it decides which button counts: the task button belongs to two of
        // its steps, the case button to one.
        setClickNode(guide.admit(
            touch,
            {{kStepOpenTask, &ui("renwu")}, {kStepReopenTask, &ui("renwu")}, {kStepOpenCase, &ui("zhentan_renwu")}}));
        return getClickNode() != nullptr;
    }
    return pressFirstOf(touch, {"renwu", "zhentan_renwu"}) != nullptr;
}

void ZhuRenWuView::onTouchEnded(const Touch&, Event&) {
    if (pressed("renwu")) openTaskDialog();
    if (pressed("zhentan_renwu")) openCaseDialog();
}

void ZhuRenWuView::changeInfo() {
    ui("renwu").setVisible(RenWuManager::getInstance().getRenWuId() != 0);
    // A case alone isn't enough: the button stays hidden until the guide's index has reached
    // kStepOpenCase.
    ui("zhentan_renwu")
        .setVisible(ZhenTanManager::getInstance().getLeiXing() != ZhenTanManager::kNoCase &&
                    XinShouManager::getInstance().getXinShouIndex() >= kStepOpenCase);
}

}  // namespace game
