/*
 * Drives the four dialogs of a case from the shared state in ZhenTanManager. loadCase builds the
 * layout and then calls the virtual addInfo, where each dialog fills in its own parts. An offer
 * either accepts the case or clears it, and a progress dialog pays and clears it once enough props
 * are found. After such a change the HUD is refreshed, and then the dialog closes, unless the
 * tutorial moves on to another scene.
 */
#include "game/areas/quests/cases/CaseViews.h"

#include "engine/widgets/LoadingBar.h"
#include "game/app/flow/ScreenManager.h"
#include "game/app/hud/ZhuRenWuView.h"
#include "game/app/hud/ZhuXinXiView.h"
#include "game/app/layers/UiLayer.h"
#include "game/app/layers/XinXiLayer.h"
#include "game/areas/quests/ZhenTanManager.h"
#include "game/areas/street/Boutiques.h"
#include "game/data/LocalManager.h"
#include "game/framework/guide/XinShouManager.h"
#include "game/framework/text/LanguageManager.h"

namespace game {

namespace {

constexpr int kExperiencePerCase = 10;

ZhenTanManager& detective() { return ZhenTanManager::getInstance(); }

}  // namespace

void CaseView::loadCase(std::string_view name) {
    // Every language but Chinese shares the English layout: zhentan1 becomes zhentan1.csb or
    // zhentan1_yingwen.csb.
    const std::string_view twin = LanguageManager::getInstance().isChinese() ? "" : "_yingwen";
    addGrayLayer();
    loadDialog(format("sp_csb/{}{}.csb", name, twin));
    Sprite& notice = ui<Sprite>("wupin");
    notice.setImage(format("sp_sy_ui/sp_renwu/renwugonggao_daoju{}.png", detective().getDaoJu()));
    translate(notice, format("sp_sy_ui_yingwen/sp_renwu/renwugonggao_daoju{}.png", detective().getDaoJu()));
    // Must follow loadDialog, since addInfo looks up the layout's widgets by name.
    addInfo();
}

void CaseView::showBoutique() { ui<Sprite>("shangdian").setImage(platePicture(Boutique{detective().getShangDian()})); }

bool CaseOfferView::onTouchBegan(const Touch& touch, Event&) {
    pressFirstOf(touch, {"queding", "quxiao"});
    return true;
}

void CaseOfferView::onTouchEnded(const Touch&, Event&) {
    if (!answerPress()) return;
    if (pressed("queding")) {
        detective().setLingQu(true);
        LocalManager::getInstance().writeLocal_ZhenTanRenWu();
    } else {
        detective().clearCase();
    }
    XinXiLayer::tasks().changeInfo();

    XinShouManager& guide = XinShouManager::getInstance();
    if (!guide.isAt(kStepAcceptCase)) return UiLayer::getInstance().removeSUI(*this);
    // The last steps cannot be taken up again after a restart, so the tutorial is stored as done from here on.
    guide.setXinShouIndex(kTutorialDone);
    // Back to this step for the current run, since DiaoLuoManager checks it to put the clue in the
    // middle of the street.
    guide.setXinShouIndex(kStepAcceptCase);
    ScreenManager::getInstance().changeScene(SCENE_BUXINGJIE);
}

bool CaseProgressView::onTouchBegan(const Touch& touch, Event&) {
    pressFirstOf(touch, {"queding"});
    return true;
}

void CaseProgressView::onTouchEnded(const Touch&, Event&) {
    if (!answerPress()) return;
    // With fewer props found than needed, the press only closes the dialog.
    if (detective().getCurrentShuLiang() >= detective().getShuLiang()) {
        detective().addJingYan(kExperiencePerCase);
        // Cleared before the write, so that the finished case is not stored and paid a second
        // time.
        detective().clearCase();
        LocalManager::getInstance().writeLocal_ZhenTanRenWu();
        XinXiLayer::card().changeInfo();
        XinXiLayer::tasks().changeInfo();
    }
    UiLayer::getInstance().removeSUI(*this);
}

void ZhenTan1View::onRun() {
    loadCase("zhentan1");
    run(after(0.5f, [this] { XinShouManager::getInstance().advanceFrom(kStepOpenCase, &ui("queding")); }));
}

void ZhenTan1View::addInfo() { ui<NumberLabel>("num").setNumber(detective().getShuLiang()); }

bool ZhenTan1View::onTouchBegan(const Touch& touch, Event& event) {
    XinShouManager& guide = XinShouManager::getInstance();
    // While the tutorial runs, only the accept button is admitted, so the case that its next steps
    // need cannot be declined.
    if (!guide.isRunning()) return CaseOfferView::onTouchBegan(touch, event);
    setClickNode(guide.admit(touch, {{kStepAcceptCase, &ui("queding")}}));
    return true;
}

void ZhenTan1NeiRongView::addInfo() {
    const int found = detective().getCurrentShuLiang();
    const int needed = detective().getShuLiang();
    ui<NumberLabel>("current").setNumber(found);
    ui<NumberLabel>("shuliang").setNumber(needed);
    // 3 of 6 props give 50. The max keeps a case that needs 0 props from dividing by zero.
    ui<LoadingBar>("bar").setPercent(100 * static_cast<float>(found) / static_cast<float>(std::max(1, needed)));
    ui<Sprite>("mingzi").setImage(format("sp_sy_ui/sp_renwu/renwuneirou_2_renming_{}.png", detective().getMingZi()));
    ui<Sprite>("tubiao").setImage(detective().propPicture());
}

}  // namespace game
